// One instance per process for plain classes (the save document and the configuration documents),
// created on the first read of Instance.
#pragma once

#include <memory>

template <typename T>
class SingletonBase {
public:
    static T& Instance() {
        std::unique_ptr<T>& instance = Storage();
        if (!instance) {
            instance.reset(new T());
        }
        return *instance;
    }

    // Drops the instance; the next Instance() builds it again, as the next start of the game would.
    static void ResetInstance() { Storage().reset(); }

protected:
    SingletonBase() = default;
    ~SingletonBase() = default;

private:
    static std::unique_ptr<T>& Storage() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};
