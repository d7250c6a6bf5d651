#pragma once
// A notification that several handlers can register for and unregister from by token.

#include <functional>
#include <utility>
#include <vector>

namespace sdk {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    int Add(Handler h) {
        handlers_.emplace_back(next_, std::move(h));
        return next_++;
    }
    void Remove(int token) { std::erase_if(handlers_, [token](auto& e) { return e.first == token; }); }
    void Clear() { handlers_.clear(); }
    bool Empty() const { return handlers_.empty(); }
    // Handlers added or removed by a handler take effect from the next Invoke.
    void Invoke(Args... args) const {
        auto copy = handlers_;
        for (auto& [token, h] : copy) h(args...);
    }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int next_ = 1;
};

}  // namespace sdk
