// Cancellation for routines: the owner keeps a CancelSource; waits hold its token and unwind
// the waiting routine once the source is cancelled or gone.
#pragma once

#include <memory>

namespace engine {

class CancelToken {
public:
    CancelToken() = default;
    // A default token is never cancelled.
    bool IsCancelled() const { return _flag && *_flag; }
    bool CanBeCancelled() const { return _flag != nullptr; }

private:
    friend class CancelSource;
    explicit CancelToken(std::shared_ptr<bool> flag) : _flag(std::move(flag)) {}
    std::shared_ptr<bool> _flag;
};

class CancelSource {
public:
    CancelSource() : _flag(std::make_shared<bool>(false)) {}
    ~CancelSource() { Cancel(); }
    CancelSource(CancelSource&&) = default;
    CancelSource& operator=(CancelSource&& other) {
        Cancel();
        _flag = std::move(other._flag);
        return *this;
    }
    CancelSource(const CancelSource&) = delete;
    CancelSource& operator=(const CancelSource&) = delete;

    void Cancel() {
        if (_flag) *_flag = true;
    }
    bool IsCancelled() const { return !_flag || *_flag; }
    CancelToken Token() const { return CancelToken(_flag); }

private:
    std::shared_ptr<bool> _flag;
};

}  // namespace engine
