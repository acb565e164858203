#pragma once

#include <QPointer>
#include <functional>
#include <map>

namespace ui {

// Controls sharing one name, addressed by index; elements can be added and removed at run time.
template <class T>
class ControlArray {
public:
    using Factory = std::function<T*(int index)>;

    explicit ControlArray(Factory factory = {}) : factory_(std::move(factory)) {}

    // Creates element index (when it does not exist yet) and returns it.
    T* load(int index) {
        auto it = items_.find(index);
        if (it != items_.end() && it->second) return it->second;
        T* item = factory_(index);
        items_[index] = item;
        return item;
    }
    void add(int index, T* item) { items_[index] = item; }
    void unload(int index) {
        auto it = items_.find(index);
        if (it == items_.end()) return;
        if (it->second) it->second->deleteLater();
        items_.erase(it);
    }
    T* operator[](int index) const {
        auto it = items_.find(index);
        return it == items_.end() ? nullptr : it->second.data();
    }
    bool contains(int index) const { return items_.count(index) != 0; }
    int ubound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
    int count() const { return static_cast<int>(items_.size()); }

    template <class F>
    void forEach(F&& f) const {
        for (const auto& [index, item] : items_)
            if (item) f(index, item.data());
    }

private:
    Factory factory_;
    std::map<int, QPointer<T>> items_;
};

}  // namespace ui
