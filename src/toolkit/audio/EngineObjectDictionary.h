#pragma once

#include <QList>
#include <QPointer>

#include <functional>

namespace Quillby {

/// A small map from objects that may be destroyed to values that may be empty, in order of insertion.
/// A pair whose key is gone or whose value is empty counts as absent, and is dropped by the next search.
template <class Key, class Value>
class EngineObjectDictionary {
public:
    /// False, storing nothing, for a null key, an empty value or a key that is present.
    bool Add(Key* key, Value value)
    {
        if (!key || !value || GetIndex(key) >= 0)
            return false;
        pairs.append({key, std::move(value)});
        return true;
    }

    bool Remove(const Key* key) { return static_cast<bool>(GetAndRemove(key)); }

    Value Get(const Key* key) { return pairs.value(GetIndex(key)).value; }

    Value GetAndRemove(const Key* key)
    {
        const qsizetype index = GetIndex(key);
        return index >= 0 ? pairs.takeAt(index).value : Value{};
    }

    /// From the newest pair to the oldest, removes each that `predicate` accepts and passes it to `method`, which may
    /// change the map.
    void GetAllAndRemove(const std::function<void(Key*, const Value&)>& method,
                         const std::function<bool(Key*)>& predicate = {})
    {
        const QList<Pair> snapshot = pairs;
        for (auto pair = snapshot.crbegin(); pair != snapshot.crend(); ++pair) {
            if (GetIndex(pair->key) >= 0 && (!predicate || predicate(pair->key)))
                method(pair->key, GetAndRemove(pair->key));
        }
    }

    void Clear() { pairs.clear(); }

    /// -1 when absent.
    qsizetype GetIndex(const Key* key)
    {
        pairs.removeIf([](const Pair& pair) { return !pair.key || !pair.value; });
        qsizetype index = pairs.size() - 1;
        while (index >= 0 && pairs.at(index).key != key)
            --index;
        return index;
    }

private:
    struct Pair {
        QPointer<Key> key;
        Value value;
    };

    QList<Pair> pairs;
};

} // namespace Quillby
