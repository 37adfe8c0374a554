/*
 * Checks how a table text is split into rows and cells, which faults make a whole table load as
 * empty, and how missing or malformed cells are reported. The tests write a small resource through
 * the fixture, load it with InitData and read cells back, often with a LogCapture recording what
 * the store says. A bare subclass of IData keeps the rules of concrete tables out of the way, and
 * a local subclass opens the protected typed readers. Several tests load the same object more than
 * once, so a load has to replace what the former one left.
 */
#include "TableFixture.h"

#include "data/IData.h"
#include "engine/Log.h"

namespace {

// Any file, read by the store alone.
class PlainTable : public IData {
public:
    PlainTable() = default;
};

const char* const kMissingApple4 =
    "<color=yellow>This File : Data/Fruit key : 4 and Desc is missing! Please Check Data File.</color>";

// GoogleTest builds a new fixture object for each test, so the table starts out unloaded every
// time.
class IDataTest : public TableFixture {
protected:
    PlainTable table;
};

// The three texts differ only in their line ends and must give the same two rows. A blank line is
// skipped and does not count as a row or as a short line.
TEST_F(IDataTest, ReadsRowsSplitAtCarriageReturns) {
    struct Case {
        const char* what;
        const char* text;
        int rows;
    };
    const Case cases[] = {
        {"CR LF after every line", "Id,Name\r\n1,Apple\r\n2,Pear\r\n", 2},
        {"no line end after the last line", "Id,Name\r\n1,Apple\r\n2,Pear", 2},
        {"blank lines between rows", "Id,Name\r\n1,Apple\r\n\r\n\r\n2,Pear\r\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteRaw("Data/Fruit", c.text);
        table.InitData("Data/Fruit");
        EXPECT_EQ(table.GetDataRow(), c.rows);
        EXPECT_EQ(table.GetProperty("Name", 1), "Apple");
        EXPECT_EQ(table.GetProperty("Name", 2), "Pear");
        EXPECT_EQ(table.GetRowIds(), (std::vector<std::string>{"1", "2"}));
    }
}

// Rows are split at the carriage return, so a text without one is a single long header line. The
// load then gives no rows but records one problem, whose log line mentions CR LF.
TEST_F(IDataTest, LineFeedOnlyFileIsOneHeaderLineWithNoRows) {
    WriteRaw("Data/Fruit", "Id,Name\n1,Apple\n2,Pear\n");
    engine::LogCapture capture;
    table.InitData("Data/Fruit");
    EXPECT_EQ(table.GetDataRow(), 0);
    EXPECT_TRUE(table.GetRowIds().empty());
    EXPECT_EQ(table.FindProperty("Name", "1"), nullptr);
    // Worth a word: otherwise the table is silently empty.
    ASSERT_EQ(table.GetLoadProblems().size(), 1u);
    EXPECT_TRUE(capture.Contains("CR LF"));
}

// The id cell " 3\t" is stored as "3", so both the number 3 and the text "3" find the row. Other
// cells keep their spaces, including the one after a comma, so " Cat" is not the same as "Cat".
TEST_F(IDataTest, TrimsIdsButKeepsCellsVerbatim) {
    WriteTable("Data/Fruit", {"Id,Name,Desc", " 3\t, Cat,", "4,Dog,  big "});
    table.InitData("Data/Fruit");
    EXPECT_EQ(table.GetProperty("Name", 3), " Cat");
    EXPECT_EQ(table.GetProperty("Desc", 4), "  big ");
    EXPECT_EQ(table.GetProperty("Name", "3"), " Cat");
}

// An empty cell and a missing one both read as "", so comparing the text cannot tell them apart;
// IsMissing can. Only the missing cell writes a log line.
TEST_F(IDataTest, EmptyCellIsPresentButMissingCellIsLogged) {
    WriteTable("Data/Fruit", {"Id,Name,Desc", "3,Cat,"});
    table.InitData("Data/Fruit");
    engine::LogCapture capture;

    const std::string& empty = table.GetProperty("Desc", 3);
    EXPECT_EQ(empty, "");
    EXPECT_FALSE(IData::IsMissing(empty));
    EXPECT_TRUE(capture.Lines().empty());

    const std::string& missing = table.GetProperty("Desc", 4);
    EXPECT_EQ(missing, "");
    EXPECT_TRUE(IData::IsMissing(missing));
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(
        capture.Lines()[0],
        "<color=yellow>This File : Data/Fruit key : 4 and Desc is missing! Please Check Data File.</color>");
}

TEST_F(IDataTest, CellsBeyondTheHeaderAreIgnored) {
    WriteTable("Data/Fruit", {"Id,Name", "1,Apple,extra,more"});
    table.InitData("Data/Fruit");
    EXPECT_EQ(table.GetProperty("Name", 1), "Apple");
    EXPECT_EQ(table.FindProperty("extra", "1"), nullptr);
    EXPECT_TRUE(table.GetLoadProblems().empty());
}

// One fault discards the whole table, including rows that are fine by themselves, such as row 1 in
// the short-line case.
TEST_F(IDataTest, BrokenFilesLoadNothingAndSayWhy) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        const char* row;
        const char* column;
        const char* fragment;
    };
    const Case cases[] = {
        {"duplicate id", {"Id,Name", "1,Apple", " 1,Pear"}, "1", "-", "line 3 repeats row id 1 of line 2"},
        {"column named twice", {"Id,Name,Name", "1,Apple,Pear"}, "header", "Name", "names column Name twice"},
        {"short line", {"Id,Name,Desc", "1,Apple,red", "2,Pear"}, "2", "-", "line 3 (row 2) has 2 cells"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteTable("Data/Fruit", c.lines);
        engine::LogCapture capture;
        table.InitData("Data/Fruit");
        EXPECT_EQ(table.GetDataRow(), 0);
        EXPECT_EQ(table.FindProperty("Name", "1"), nullptr);
        // This has to be an ASSERT, since the next statement indexes the list.
        ASSERT_EQ(table.GetLoadProblems().size(), 1u);
        const DataProblem& problem = table.GetLoadProblems()[0];
        EXPECT_EQ(problem.file, "Data/Fruit");
        EXPECT_EQ(problem.row, c.row);
        EXPECT_EQ(problem.column, c.column);
        EXPECT_NE(problem.message.find(c.fragment), std::string::npos) << problem.message;
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_NE(capture.Lines()[0].find("Data/Fruit: "), std::string::npos);
        EXPECT_NE(capture.Lines()[0].find("The table was not loaded."), std::string::npos);
    }
}

// Loading a resource that does not exist must drop the rows of the earlier load. The load itself
// stays silent; the log line comes with the first read of a cell and names the new resource, not
// the old one.
TEST_F(IDataTest, MissingResourceGivesAnEmptyTableEvenAfterAnEarlierLoad) {
    WriteTable("Data/Fruit", {"Id,Name", "1,Apple"});
    table.InitData("Data/Fruit");
    ASSERT_EQ(table.GetDataRow(), 1);

    engine::LogCapture capture;
    table.InitData("Data/NoSuchTable");
    EXPECT_FALSE(table.HasResource());
    EXPECT_EQ(table.GetDataRow(), 0);
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_EQ(table.GetProperty("Name", 1), "");
    EXPECT_TRUE(capture.Contains("This File : Data/NoSuchTable key : 1 and Name is missing!"));
}

TEST_F(IDataTest, TypedReadsTurnMalformedCellsIntoZeroWithTheCellNamed) {
    // The typed readers are protected; a table class exposes them as its accessors do.
    class Numbers : public IData {
    public:
        int Count(int id) const { return ReadInt("Count", id); }
        bool Flag(int id) const { return ReadBool("Flag", id); }
    };
    WriteTable("Data/Numbers", {"Id,Count,Flag", "1,12,true", "2,twelve,yes"});
    Numbers numbers;
    numbers.InitData("Data/Numbers");
    engine::LogCapture capture;
    EXPECT_EQ(numbers.Count(1), 12);
    EXPECT_TRUE(numbers.Flag(1));
    EXPECT_TRUE(capture.Lines().empty());

    // A malformed cell reads as 0 or false and logs one line for each read. "twelve" is no whole
    // number, and "yes" is refused although the lower-case "true" of row 1 was accepted.
    EXPECT_EQ(numbers.Count(2), 0);
    EXPECT_FALSE(numbers.Flag(2));
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_NE(capture.Lines()[0].find("Data/Numbers: row 2, column Count: \"twelve\" is not a whole number"),
              std::string::npos)
        << capture.Lines()[0];
    EXPECT_NE(capture.Lines()[1].find("write True or False"), std::string::npos);

    // A missing cell logs only the store's line, not a second one about the number.
    capture.Clear();
    EXPECT_EQ(numbers.Count(9), 0);
    EXPECT_EQ(capture.Lines().size(), 1u);
}

}  // namespace
