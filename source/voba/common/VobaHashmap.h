// The hash map of the common layer: separate chaining with a fixed list of
// prime bucket counts, growth before every insert and new entries at the head
// of their chain. These rules fix the order in which the map is walked, and
// the field value store hands that order to its callers, so they are part of
// the map's contract:
// - a new map has the first listed bucket count not below its size hint
//   (193 for the default hint of 100);
// - an insert first grows the map when its size plus one exceeds the bucket
//   count, relinking the nodes bucket by bucket from 0 upward, each chain from
//   its head, each node to the head of its new chain; then it puts a key that
//   is not yet present at the head of its bucket's chain;
// - iteration walks the buckets from 0 upward, each chain from its head.
// The map owns its nodes with their keys and values; it never deletes what a
// pointer value points to. Nodes are never copied or moved when the map
// grows, so references to elements stay valid; an insert that grows the map
// invalidates iterators. Each node keeps its key's hash, so growth hashes no
// key again and a look-up compares keys only where the hashes agree.
//
// Keys of one hash, or of hashes that meet in one bucket, are easy to make
// for a text hash such as this one, and a chain of them would make every
// look-up in it a walk. So once an insert walks a chain of more than a few
// nodes, or a growth gathers one, and where keys have an order (operator<),
// the map files that chain's nodes by hash and key in a tree beside the
// chains; look-ups in the chain then go through the tree. The tree leaves
// the chains, and with them the walk order, as they are; a map without such
// a chain never makes one.
#pragma once

#include "voba/common/VobaHash.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <new>
#include <set>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace voba::common {

namespace hashmap_detail {

inline constexpr std::array<std::size_t, 28> bucketAnzahlen = {
    53ULL,        97ULL,        193ULL,       389ULL,       769ULL,        1543ULL,       3079ULL,
    6151ULL,      12289ULL,     24593ULL,     49157ULL,     98317ULL,      196613ULL,     393241ULL,
    786433ULL,    1572869ULL,   3145739ULL,   6291469ULL,   12582917ULL,   25165843ULL,   50331653ULL,
    100663319ULL, 201326611ULL, 402653189ULL, 805306457ULL, 1610612741ULL, 3221225473ULL, 4294967291ULL};

// The first listed count not below the wanted size, or the last one.
inline std::size_t bucketAnzahlFuer(std::size_t gewuenscht) {
    auto const it = std::lower_bound(bucketAnzahlen.begin(), bucketAnzahlen.end(), gewuenscht);
    return it == bucketAnzahlen.end() ? bucketAnzahlen.back() : *it;
}

}  // namespace hashmap_detail

// The text hash of voba::common::hash<VobaString>, the same value for every
// text, taking four bytes a round: for maps whose look-ups hash many keys.
struct TextHash {
    std::uint32_t operator()(voba::VobaString const& text) const {
        char const* stelle = text.data();
        std::size_t rest = text.size();
        std::uint32_t h = 0;
        for (; rest >= 4; stelle += 4, rest -= 4) {
            h = hashWeiter(h, stelle[0]);
            h = hashWeiter(h, stelle[1]);
            h = hashWeiter(h, stelle[2]);
            h = hashWeiter(h, stelle[3]);
        }
        for (; rest > 0; ++stelle, --rest) h = hashWeiter(h, *stelle);
        return h;
    }
};

// Text equality for maps keyed by texts: voba::gleicherText.
struct TextGleich {
    bool operator()(voba::VobaString const& a, voba::VobaString const& b) const { return voba::gleicherText(a, b); }
};

template <class Key, class Value, class Hash = voba::common::hash<Key>, class Equal = std::equal_to<Key>,
          class Alloc = std::allocator<std::pair<Key const, Value>>>
class VobaHashmap {
    struct Node;

    template <bool Konstant>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::pair<Key const, Value>;
        using difference_type = std::ptrdiff_t;
        using pointer = std::conditional_t<Konstant, value_type const*, value_type*>;
        using reference = std::conditional_t<Konstant, value_type const&, value_type&>;

        Iterator() = default;
        // An iterator converts to a const iterator.
        template <bool AndererKonstant, class = std::enable_if_t<Konstant && !AndererKonstant>>
        Iterator(Iterator<AndererKonstant> const& other)
            : map(other.map), bucket(other.bucket), node(other.node) {}

        reference operator*() const { return node->paar; }
        pointer operator->() const { return &node->paar; }

        Iterator& operator++() {
            node = node->next;
            if (node == nullptr) *this = map->template abBucket<Konstant>(bucket + 1);
            return *this;
        }
        Iterator operator++(int) {
            Iterator vorher = *this;
            ++*this;
            return vorher;
        }

        friend bool operator==(Iterator const& a, Iterator const& b) { return a.node == b.node; }

    private:
        friend class VobaHashmap;
        template <bool>
        friend class Iterator;

        Iterator(VobaHashmap const* map, std::size_t bucket, Node* node) : map(map), bucket(bucket), node(node) {}

        VobaHashmap const* map = nullptr;
        std::size_t bucket = 0;
        Node* node = nullptr;
    };

public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key const, Value>;
    using size_type = std::size_t;
    using hasher = Hash;
    using key_equal = Equal;
    using allocator_type = Alloc;
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    // A chain of more nodes than this is filed in the tree, where keys have an order.
    static constexpr std::size_t LANGE_KETTE = 8;

    explicit VobaHashmap(size_type groessenHinweis = 100, Alloc const& alloc = Alloc())
        : nodeAlloc(alloc), buckets(hashmap_detail::bucketAnzahlFuer(groessenHinweis), nullptr, BucketAlloc(alloc)) {}
    VobaHashmap(VobaHashmap const&) = delete;
    VobaHashmap& operator=(VobaHashmap const&) = delete;
    virtual ~VobaHashmap() { clear(); }

    // The element with the pair's key and whether it was inserted now; an
    // existing element keeps its value.
    std::pair<iterator, bool> insert(value_type const& paar) { return einfuegen(paar.first, paar); }

    // The element with the key and whether it was inserted now. A missing
    // key takes the value `mache()` gives, made before the map grows and
    // inserts as `insert` does, so a `mache` that throws leaves the map as it
    // was; a key present is found without growth and `mache` is not called.
    template <class Mache>
    std::pair<iterator, bool> findeOderLegeAn(Key const& key, Mache&& mache) {
        HashWert const hash = hashVon(key);
        std::size_t b = bucketVon(hash, buckets.size());
        if (Node* const vorhanden = suchenZumEinfuegen(b, hash, key)) return {iterator(this, b, vorhanden), false};
        Value wert = std::forward<Mache>(mache)();
        wachsen(anzahl + 1);
        b = bucketVon(hash, buckets.size());
        return {iterator(this, b, neuerNode(b, hash, std::piecewise_construct, std::forward_as_tuple(key),
                                            std::forward_as_tuple(std::move(wert)))),
                true};
    }

    // The value of the key, inserted value-initialised when the key is missing.
    Value& operator[](Key const& key) {
        return einfuegen(key, std::piecewise_construct, std::forward_as_tuple(key), std::tuple<>())
            .first->second;
    }

    iterator find(Key const& key) {
        HashWert const hash = hashVon(key);
        std::size_t const b = bucketVon(hash, buckets.size());
        return iterator(this, b, suchen(b, hash, key));
    }
    const_iterator find(Key const& key) const {
        HashWert const hash = hashVon(key);
        std::size_t const b = bucketVon(hash, buckets.size());
        return const_iterator(this, b, suchen(b, hash, key));
    }

    iterator begin() { return abBucket<false>(0); }
    iterator end() { return iterator(); }
    const_iterator begin() const { return abBucket<true>(0); }
    const_iterator end() const { return const_iterator(); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    size_type size() const { return anzahl; }
    bool empty() const { return anzahl == 0; }
    size_type bucket_count() const { return buckets.size(); }

    // Destroys every element; the bucket count stays.
    void clear() {
        for (Node*& kopf : buckets) {
            while (kopf != nullptr) {
                Node* const node = kopf;
                kopf = node->next;
                NodeTraits::destroy(nodeAlloc, node);
                NodeTraits::deallocate(nodeAlloc, node, 1);
            }
        }
        anzahl = 0;
        baum.reset();
    }

    // Whether look-ups in the key's chain go through the tree.
    bool suchtImBaum(Key const& key) const {
        if (baum == nullptr) return false;
        Node const* const kopf = buckets[bucketVon(hashVon(key), buckets.size())];
        return kopf != nullptr && kopf->imBaum;
    }

private:
    using HashWert = std::invoke_result_t<Hash const&, Key const&>;

    struct Node {
        template <class... Args>
        explicit Node(HashWert hash, Args&&... args) : hash(hash), paar(std::forward<Args>(args)...) {}

        Node* next = nullptr;
        HashWert hash;
        // Whether the node, and so every node of its chain, is in the tree.
        bool imBaum = false;
        value_type paar;
    };

    static constexpr bool geordnet = requires(Key const& a, Key const& b) {
        { a < b } -> std::convertible_to<bool>;
    };

    // The order of the tree: by hash, then by key.
    struct Suche {
        HashWert hash;
        Key const& key;
    };
    struct Vor {
        using is_transparent = void;
        static bool vor(HashWert h1, Key const& k1, HashWert h2, Key const& k2) {
            if (h1 != h2) return h1 < h2;
            return k1 < k2;
        }
        bool operator()(Node const* a, Node const* b) const { return vor(a->hash, a->paar.first, b->hash, b->paar.first); }
        bool operator()(Node const* a, Suche const& b) const { return vor(a->hash, a->paar.first, b.hash, b.key); }
        bool operator()(Suche const& a, Node const* b) const { return vor(a.hash, a.key, b->hash, b->paar.first); }
    };
    using Baum = std::set<Node*, Vor>;

    using NodeAlloc = typename std::allocator_traits<Alloc>::template rebind_alloc<Node>;
    using NodeTraits = std::allocator_traits<NodeAlloc>;
    using BucketAlloc = typename std::allocator_traits<Alloc>::template rebind_alloc<Node*>;

    HashWert hashVon(Key const& key) const { return hashFunktion(key); }

    // The hash modulo the bucket count, in 32 bits for a 32-bit hash (every
    // listed count fits): the same value as in 64 bits, at less cost.
    static std::size_t bucketVon(HashWert hash, std::size_t anzahlBuckets) {
        if constexpr (std::is_unsigned_v<HashWert> && sizeof(HashWert) == sizeof(std::uint32_t)) {
            return hash % static_cast<std::uint32_t>(anzahlBuckets);
        } else {
            return static_cast<std::size_t>(hash) % anzahlBuckets;
        }
    }

    // The key's node in the bucket's chain, or null, and how many nodes the
    // walk passed (none through the tree). Only a node of a chain in the
    // tree is marked, so the mark of the head alone tells a chain there.
    std::pair<Node*, std::size_t> imBucket(std::size_t bucket, HashWert hash, Key const& key) const {
        Node* const kopf = buckets[bucket];
        if constexpr (geordnet) {
            if (kopf != nullptr && kopf->imBaum) [[unlikely]] return {imBaumSuchen(hash, key), 0};
        }
        std::size_t laenge = 0;
        for (Node* node = kopf; node != nullptr; node = node->next, ++laenge) {
            if (node->hash == hash && gleich(node->paar.first, key)) return {node, laenge};
        }
        return {nullptr, laenge};
    }

    Node* suchen(std::size_t bucket, HashWert hash, Key const& key) const { return imBucket(bucket, hash, key).first; }

    // The search of an insert: a key not found in a chain of more than
    // LANGE_KETTE nodes files the chain in the tree.
    Node* suchenZumEinfuegen(std::size_t bucket, HashWert hash, Key const& key) {
        auto const [node, laenge] = imBucket(bucket, hash, key);
        if constexpr (geordnet) {
            if (node == nullptr && laenge > LANGE_KETTE) [[unlikely]] inDenBaum(bucket);
        }
        return node;
    }

    // The tree's steps lie apart, so that the walks of ordinary chains stay small.
    [[gnu::noinline, gnu::cold]] Node* imBaumSuchen(HashWert hash, Key const& key) const {
        auto const it = baum->find(Suche{hash, key});
        return it == baum->end() ? nullptr : *it;
    }

    // Files the new head of a chain in the tree when the rest of the chain is
    // there; without room for it the chain leaves the tree whole.
    [[gnu::noinline, gnu::cold]] void neuImBaum(std::size_t bucket) {
        Node* const node = buckets[bucket];
        if (node->next == nullptr || !node->next->imBaum) return;
        try {
            baum->insert(node);
            node->imBaum = true;
        } catch (std::bad_alloc const&) {
            ausDemBaum(bucket);
        }
    }

    // Files the nodes of the bucket's chain that are not yet in the tree.
    // Without room for them the chain leaves the tree whole, to be walked.
    [[gnu::noinline, gnu::cold]] void inDenBaum(std::size_t bucket) {
        try {
            if (baum == nullptr) baum = std::make_unique<Baum>();
            for (Node* node = buckets[bucket]; node != nullptr; node = node->next) {
                if (node->imBaum) continue;
                baum->insert(node);
                node->imBaum = true;
            }
        } catch (std::bad_alloc const&) {
            ausDemBaum(bucket);
        }
    }

    void ausDemBaum(std::size_t bucket) {
        for (Node* node = buckets[bucket]; node != nullptr; node = node->next) {
            if (node->imBaum) baum->erase(node);
            node->imBaum = false;
        }
    }

    // After a growth, a chain that took nodes of the tree joins it whole, and
    // so does a chain of more than LANGE_KETTE nodes that the growth gathered.
    [[gnu::noinline, gnu::cold]] void baumNachWachsen() {
        for (std::size_t b = 0; b < buckets.size(); ++b) {
            std::size_t laenge = 0;
            bool imBaum = false;
            for (Node const* node = buckets[b]; node != nullptr; node = node->next) {
                ++laenge;
                imBaum = imBaum || node->imBaum;
            }
            if (imBaum || laenge > LANGE_KETTE) inDenBaum(b);
        }
    }

    // Whether a growth that linked `kollisionen` of `knoten` nodes onto chains
    // not empty may have gathered a long chain: far more than keys of
    // random hashes meet (eight standard deviations).
    static bool vielleichtLangeKette(std::size_t kollisionen, std::size_t knoten, std::size_t anzahlBuckets) {
        double const m = static_cast<double>(anzahlBuckets);
        double const erwartet = static_cast<double>(knoten) - m * -std::expm1(-static_cast<double>(knoten) / m);
        return static_cast<double>(kollisionen) > erwartet + 2 * std::sqrt(m) + 64;
    }

    template <class... Args>
    std::pair<iterator, bool> einfuegen(Key const& key, Args&&... args) {
        wachsen(anzahl + 1);
        HashWert const hash = hashVon(key);
        std::size_t const b = bucketVon(hash, buckets.size());
        if (Node* const vorhanden = suchenZumEinfuegen(b, hash, key)) return {iterator(this, b, vorhanden), false};
        return {iterator(this, b, neuerNode(b, hash, std::forward<Args>(args)...)), true};
    }

    // A node for a key not yet present, at the head of bucket b; inlined
    // into the puts.
    template <class... Args>
    [[gnu::always_inline]] Node* neuerNode(std::size_t b, HashWert hash, Args&&... args) {
        Node* const node = NodeTraits::allocate(nodeAlloc, 1);
        try {
            NodeTraits::construct(nodeAlloc, node, hash, std::forward<Args>(args)...);
        } catch (...) {
            NodeTraits::deallocate(nodeAlloc, node, 1);
            throw;
        }
        node->next = buckets[b];
        buckets[b] = node;
        ++anzahl;
        if constexpr (geordnet) {
            if (baum != nullptr) [[unlikely]] neuImBaum(b);
        }
        return node;
    }

    void wachsen(size_type gewuenscht) {
        size_type const alt = buckets.size();
        if (gewuenscht <= alt) return;
        size_type const neu = hashmap_detail::bucketAnzahlFuer(gewuenscht);
        if (neu <= alt) return;
        std::vector<Node*, BucketAlloc> neueBuckets(neu, nullptr, buckets.get_allocator());
        std::size_t kollisionen = 0;
        for (Node*& kopf : buckets) {
            while (kopf != nullptr) {
                Node* const node = kopf;
                kopf = node->next;
                std::size_t const ziel = bucketVon(node->hash, neu);
                node->next = neueBuckets[ziel];
                kollisionen += node->next != nullptr;
                neueBuckets[ziel] = node;
            }
        }
        buckets.swap(neueBuckets);
        if constexpr (geordnet) {
            if (baum != nullptr || vielleichtLangeKette(kollisionen, anzahl, neu)) [[unlikely]] baumNachWachsen();
        }
    }

    // The head of the first non-empty bucket from `ab` on, or the end.
    template <bool Konstant>
    Iterator<Konstant> abBucket(std::size_t ab) const {
        for (std::size_t b = ab; b < buckets.size(); ++b) {
            if (buckets[b] != nullptr) return Iterator<Konstant>(this, b, buckets[b]);
        }
        return Iterator<Konstant>();
    }

    [[no_unique_address]] Hash hashFunktion;
    [[no_unique_address]] Equal gleich;
    [[no_unique_address]] NodeAlloc nodeAlloc;
    std::vector<Node*, BucketAlloc> buckets;
    size_type anzahl = 0;
    // The nodes of the long chains, made with the first one.
    std::unique_ptr<Baum> baum;
};

}  // namespace voba::common
