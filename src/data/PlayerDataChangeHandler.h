// A change event of the save document: subscribers get the new value. A subscriber may add or
// remove subscribers (itself included) while the event is being raised; one added then first hears
// the next change.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

template <typename T>
class PlayerDataChangeHandler {
public:
    using Callback = std::function<void(const T&)>;
    using Handle = int;

    // Returns the handle that removes this subscriber.
    Handle add(Callback callback) {
        const Handle handle = ++lastHandle_;
        subscribers_.push_back({handle, std::move(callback)});
        return handle;
    }

    void remove(Handle handle) {
        for (auto& subscriber : subscribers_) {
            if (subscriber.handle == handle) {
                subscriber.handle = 0;
                subscriber.callback = nullptr;
                hasEmptySlots_ = true;
            }
        }
        if (raising_ == 0) {
            Compact();
        }
    }

    void clear() {
        for (auto& subscriber : subscribers_) {
            subscriber.handle = 0;
            subscriber.callback = nullptr;
        }
        hasEmptySlots_ = true;
        if (raising_ == 0) {
            Compact();
        }
    }

    void Invoke(const T& value) {
        ++raising_;
        const size_t count = subscribers_.size();
        for (size_t i = 0; i < count; ++i) {
            // Copied so a subscriber that removes itself is not destroyed while it runs.
            if (subscribers_[i].callback) {
                Callback callback = subscribers_[i].callback;
                callback(value);
            }
        }
        --raising_;
        if (raising_ == 0) {
            Compact();
        }
    }

    size_t Count() const {
        size_t count = 0;
        for (const auto& subscriber : subscribers_) {
            count += subscriber.callback ? 1 : 0;
        }
        return count;
    }

private:
    struct Subscriber {
        Handle handle;
        Callback callback;
    };

    void Compact() {
        if (!hasEmptySlots_) {
            return;
        }
        std::erase_if(subscribers_, [](const Subscriber& subscriber) { return !subscriber.callback; });
        hasEmptySlots_ = false;
    }

    std::vector<Subscriber> subscribers_;
    Handle lastHandle_ = 0;
    int raising_ = 0;
    bool hasEmptySlots_ = false;
};
