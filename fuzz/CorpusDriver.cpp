// Runs a fuzz target without libFuzzer: every file of the corpus folders given on the command
// line, then a fixed number of seeded mutations of each (bytes flipped, inserted, removed, cut,
// repeated), so a compiler without libFuzzer still sends damaged input through every reader.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Feeds corpus files, and damaged variants of them, to the fuzz target linked in with this driver.
// main collects and sorts the files, then runs each one unchanged before passing it through Mutate
// 300 times. One seeded generator serves the whole run, so the same files give the same inputs
// again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

constexpr int kMutationsPerInput = 300;

class XorShift {
public:
    // Setting the low bit rules out a zero state, from which the shifts and xors would only ever
    // produce zero.
    explicit XorShift(uint64_t seed) : state_(seed | 1) {}
    uint64_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return state_;
    }
    // A bound of 0 gives 0, avoiding a division by zero.
    size_t Below(size_t bound) { return bound == 0 ? 0 : static_cast<size_t>(Next() % bound); }

private:
    uint64_t state_;
};

void Run(const std::string& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

// Applies one to four edits in a row to its own copy, so the caller's input stays intact for the
// next mutation.
std::string Mutate(std::string input, XorShift& random) {
    static const std::string kInteresting[] = {"\"", "{", "}", "[", "]", ",", ":", "null", "1e39", "-0.0",
                                               "2147483648", "|", "*", "\r", "\n", "\xff", "="};
    const int edits = 1 + static_cast<int>(random.Below(4));
    for (int i = 0; i < edits; ++i) {
        // May equal the size, which makes the insertions below append.
        const size_t at = random.Below(input.size() + 1);
        switch (random.Below(6)) {
            case 0:
                if (!input.empty()) {
                    input[random.Below(input.size())] ^= static_cast<char>(1u << random.Below(8));
                }
                break;
            case 1: input.insert(at, 1, static_cast<char>(random.Below(256))); break;
            case 2:
                if (at < input.size()) {
                    // erase stops at the end of the string when fewer bytes remain.
                    input.erase(at, 1 + random.Below(8));
                }
                break;
            case 3: input.resize(at); break;
            case 4: input.insert(at, kInteresting[random.Below(std::size(kInteresting))]); break;
            default:
                if (!input.empty()) {
                    const size_t from = random.Below(input.size());
                    // substr copies the piece first, so inserting it into the same string is
                    // sound.
                    input.insert(at, input.substr(from, 1 + random.Below(16)));
                }
                break;
        }
    }
    return input;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::directory_iterator(path)) {
                if (entry.is_regular_file()) {
                    files.push_back(entry.path());
                }
            }
        } else {
            files.push_back(path);
        }
    }
    if (files.empty()) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER... (give the target's folder under fuzz/corpus/)\n", argv[0]);
        return 2;
    }
    // Directory order is unspecified, and with a shared generator the order decides which
    // mutations each file gets.
    std::sort(files.begin(), files.end());
    size_t runs = 0;
    XorShift random(0x5eed);
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::string input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Run(input);
        ++runs;
        for (int i = 0; i < kMutationsPerInput; ++i) {
            Run(Mutate(input, random));
            ++runs;
        }
    }
    std::printf("%zu inputs from %zu corpus files ran clean\n", runs, files.size());
    return 0;
}
