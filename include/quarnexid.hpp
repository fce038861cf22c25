// quarnexid.hpp: Quarnex's own identification of x86 processors from C++20,
// header-only, over the C interface of quarnexid.h (see quarnexid(3)).
//
//   auto id = quarnexid::Identification::system();           // throws quarnexid::Error
//   std::cout << id.brand() << " " << id.microarchitecture() << "\n";
//   for (const quarnexid::CoreType& type : id.coreTypes()) ...
//   for (const quarnexid::Cache& cache : id.caches()) ...
//   for (const quarnexid::Flag& flag : id.flags()) ...
//
//   auto result = quarnexid::Identification::tryFromFile("cpu.test");  // no exception
//   if (!result) std::cerr << result.message << "\n";
//   else use(result.identification);
//
// Texts are std::string_view into the handle, empty where the value is
// unknown; they live as long as the Identification they came from. Values
// whose absence matters (the code name, the -march name, an APIC ID, ...)
// are std::optional. An Identification is move-only and frees its handle;
// a moved-from one is only to be destroyed or assigned to. A loaded
// Identification may be read from several threads at once.
#ifndef QUARNEXID_HPP
#define QUARNEXID_HPP

#include <quarnexid.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quarnexid {

// A failed load: the status code of quarnexid.h and the library's message.
class Error : public std::runtime_error {
public:
    Error(int status, const std::string& message) : std::runtime_error(message), status_(status) {}
    int status() const noexcept { return status_; }

private:
    int status_;
};

namespace detail {

inline std::string_view view(const char* text) noexcept { return text ? std::string_view(text) : std::string_view(); }

inline std::optional<std::string_view> known(const char* text) noexcept {
    if (!text) return std::nullopt;
    return std::string_view(text);
}

// A random-access view over the entries 0..count-1 of one list of the
// handle; Item is built from (handle, index) and reads on demand.
template <class Item>
class ListView {
public:
    class iterator {
    public:
        // Entries are made on each dereference (the reference is a value);
        // random access for std::prev, std::distance and the ranges alike.
        using iterator_concept = std::random_access_iterator_tag;
        using iterator_category = std::random_access_iterator_tag;
        using value_type = Item;
        using difference_type = std::ptrdiff_t;
        using reference = Item;
        using pointer = void;

        iterator() = default;
        iterator(const qxid_identification* id, std::size_t index) : id_(id), index_(index) {}
        Item operator*() const { return Item(id_, index_); }
        Item operator[](difference_type n) const { return Item(id_, index_ + n); }
        iterator& operator++() { ++index_; return *this; }
        iterator operator++(int) { iterator was = *this; ++index_; return was; }
        iterator& operator--() { --index_; return *this; }
        iterator operator--(int) { iterator was = *this; --index_; return was; }
        iterator& operator+=(difference_type n) { index_ += n; return *this; }
        iterator& operator-=(difference_type n) { index_ -= n; return *this; }
        friend iterator operator+(iterator it, difference_type n) { return it += n; }
        friend iterator operator+(difference_type n, iterator it) { return it += n; }
        friend iterator operator-(iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const iterator& a, const iterator& b) {
            return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a.index_ == b.index_; }
        friend auto operator<=>(const iterator& a, const iterator& b) { return a.index_ <=> b.index_; }

    private:
        const qxid_identification* id_ = nullptr;
        std::size_t index_ = 0;
    };

    ListView(const qxid_identification* id, std::size_t count) : id_(id), count_(count) {}
    iterator begin() const { return iterator(id_, 0); }
    iterator end() const { return iterator(id_, count_); }
    std::size_t size() const noexcept { return count_; }
    bool empty() const noexcept { return count_ == 0; }
    Item operator[](std::size_t index) const { return Item(id_, index); }

private:
    const qxid_identification* id_;
    std::size_t count_;
};

// What every list entry holds: the handle and its index in the list.
class Entry {
public:
    Entry(const qxid_identification* id, std::size_t index) noexcept : id_(id), index_(index) {}

protected:
    const qxid_identification* id_;
    std::size_t index_;
};

}  // namespace detail

// One feature flag, under the name /proc/cpuinfo shows; own() marks the
// names that are Quarnex's own (bits the kernel keeps out of /proc/cpuinfo).
class Flag : private detail::Entry {
public:
    using Entry::Entry;
    std::string_view name() const noexcept { return detail::view(qxid_flag(id_, index_)); }
    bool own() const noexcept { return qxid_flag_is_own(id_, index_) != 0; }

};

// One core type of a hybrid part; counts are per package.
class CoreType : private detail::Entry {
public:
    using Entry::Entry;
    std::string_view name() const noexcept { return detail::view(qxid_core_type_name(id_, index_)); }
    std::string_view microarchitecture() const noexcept {
        return detail::view(qxid_core_type_microarchitecture(id_, index_));
    }
    unsigned cores() const noexcept { return qxid_core_type_cores(id_, index_); }
    unsigned threads() const noexcept { return qxid_core_type_threads(id_, index_); }
    unsigned native() const noexcept { return qxid_core_type_native(id_, index_); }

};

// One kind of cache; threadsSharing() (the most logical processors sharing
// one instance), fewestThreadsSharing() (the fewest, less where instances
// differ) and instances() are 0 where they were not counted.
class Cache : private detail::Entry {
public:
    using Entry::Entry;
    unsigned level() const noexcept { return qxid_cache_level(id_, index_); }
    std::string_view kind() const noexcept { return detail::view(qxid_cache_kind(id_, index_)); }
    unsigned sizeKb() const noexcept { return qxid_cache_size_kb(id_, index_); }
    // Ways of associativity; std::nullopt for a fully associative cache.
    std::optional<unsigned> ways() const noexcept {
        const unsigned ways = qxid_cache_ways(id_, index_);
        if (ways == QXID_FULLY_ASSOCIATIVE) return std::nullopt;
        return ways;
    }
    bool fullyAssociative() const noexcept { return qxid_cache_ways(id_, index_) == QXID_FULLY_ASSOCIATIVE; }
    unsigned lineBytes() const noexcept { return qxid_cache_line_bytes(id_, index_); }
    unsigned threadsSharing() const noexcept { return qxid_cache_threads_sharing(id_, index_); }
    unsigned fewestThreadsSharing() const noexcept { return qxid_cache_fewest_threads_sharing(id_, index_); }
    unsigned instances() const noexcept { return qxid_cache_instances(id_, index_); }
    std::optional<std::string_view> coreType() const noexcept { return detail::known(qxid_cache_core_type(id_, index_)); }

};

// One logical processor read, in the order it was read.
class Processor : private detail::Entry {
public:
    using Entry::Entry;
    std::optional<std::uint32_t> apicId() const noexcept {
        std::uint32_t apic = 0;
        if (!qxid_processor_apic_id(id_, index_, &apic)) return std::nullopt;
        return apic;
    }
    std::optional<std::string_view> coreType() const noexcept {
        return detail::known(qxid_processor_core_type(id_, index_));
    }

};

using FlagView = detail::ListView<Flag>;
using CoreTypeView = detail::ListView<CoreType>;
using CacheView = detail::ListView<Cache>;
using ProcessorView = detail::ListView<Processor>;

// What a non-throwing load gives: the Identification, loaded, or an empty
// one with the status code and the library's message (status QXID_OK when
// it loaded).
struct LoadResult;

class Identification {
public:
    // An empty one (loaded() false), which answers every accessor as
    // unknown; the factories below load one.
    Identification() : id_(qxid_create()) {
        if (!id_) throw Error(QXID_ERROR_NO_MEMORY, "quarnexid: out of memory");
    }
    ~Identification() { qxid_destroy(id_); }
    Identification(const Identification&) = delete;
    Identification& operator=(const Identification&) = delete;
    Identification(Identification&& other) noexcept : id_(std::exchange(other.id_, nullptr)) {}
    Identification& operator=(Identification&& other) noexcept {
        if (this != &other) {
            qxid_destroy(id_);
            id_ = std::exchange(other.id_, nullptr);
        }
        return *this;
    }

    // This machine, a machine file or CPUID dump, or one held in memory;
    // each throws Error when the load fails.
    static Identification system();
    static Identification fromFile(const std::string& path);
    static Identification fromBuffer(std::span<const std::byte> data, const std::string& name = {});
    static Identification fromBuffer(std::string_view text, const std::string& name = {});

    // The same without exceptions (but for memory exhausted): the status and
    // the message in the result.
    static LoadResult trySystem();
    static LoadResult tryFromFile(const std::string& path);
    static LoadResult tryFromBuffer(std::span<const std::byte> data, const std::string& name = {});
    static LoadResult tryFromBuffer(std::string_view text, const std::string& name = {});

    // The handle of the C interface, for calls this wrapper does not make.
    const qxid_identification* handle() const noexcept { return id_; }

    bool loaded() const noexcept { return id_ && qxid_loaded(id_) != 0; }
    explicit operator bool() const noexcept { return loaded(); }

    // ---- The processor
    std::string_view vendor() const noexcept { return detail::view(qxid_vendor(id_)); }
    std::string_view brand() const noexcept { return detail::view(qxid_brand(id_)); }
    unsigned family() const noexcept { return qxid_family(id_); }
    unsigned model() const noexcept { return qxid_model(id_); }
    unsigned stepping() const noexcept { return qxid_stepping(id_); }
    std::string_view microarchitecture() const noexcept { return detail::view(qxid_microarchitecture(id_)); }
    std::optional<std::string_view> codeName() const noexcept { return detail::known(qxid_code_name(id_)); }
    std::optional<std::string_view> process() const noexcept { return detail::known(qxid_process(id_)); }
    // "unknown model 0xC5 of family 6" where the catalog does not know the
    // processor; std::nullopt where it does.
    std::optional<std::string_view> unknownText() const noexcept { return detail::known(qxid_unknown_text(id_)); }
    // The -march name of GCC and Clang, where they have one.
    std::optional<std::string_view> march() const noexcept { return detail::known(qxid_march(id_)); }
    // 1 to 4 for x86-64-v1 to -v4; 0 below x86-64-v1.
    int x86_64Level() const noexcept { return qxid_x86_64_level(id_); }
    // The flags of `level` alone that the processor lacks.
    std::vector<std::string_view> missingLevelFlags(int level) const {
        std::vector<const char*> names(qxid_missing_level_flags(id_, level, nullptr, 0));
        names.resize(qxid_missing_level_flags(id_, level, names.data(), names.size()));
        std::vector<std::string_view> views;
        views.reserve(names.size());
        for (const char* name : names) views.push_back(detail::view(name));
        return views;
    }

    // ---- Feature flags
    FlagView flags() const noexcept { return FlagView(id_, id_ ? qxid_flag_count(id_) : 0); }
    bool hasFlag(const std::string& name) const noexcept { return qxid_has_flag(id_, name.c_str()) != 0; }

    // ---- Topology
    unsigned packages() const noexcept { return qxid_packages(id_); }
    unsigned coresPerPackage() const noexcept { return qxid_cores_per_package(id_); }
    unsigned threadsPerPackage() const noexcept { return qxid_threads_per_package(id_); }
    bool countsComplete() const noexcept { return qxid_counts_complete(id_) != 0; }
    bool countsInferred() const noexcept { return qxid_counts_inferred(id_) != 0; }
    bool packagesAlike() const noexcept { return qxid_packages_alike(id_) != 0; }
    unsigned namedThreadsPerPackage() const noexcept { return qxid_named_threads_per_package(id_); }
    std::optional<unsigned> reportedProcessors() const noexcept {
        const unsigned reported = qxid_reported_processors(id_);
        if (reported == 0) return std::nullopt;
        return reported;
    }
    std::string_view topologySource() const noexcept { return detail::view(qxid_topology_source(id_)); }
    CoreTypeView coreTypes() const noexcept { return CoreTypeView(id_, id_ ? qxid_core_type_count(id_) : 0); }
    ProcessorView processors() const noexcept { return ProcessorView(id_, id_ ? qxid_processor_count(id_) : 0); }

    // ---- Caches
    CacheView caches() const noexcept { return CacheView(id_, id_ ? qxid_cache_count(id_) : 0); }

    // ---- The platform
    std::optional<unsigned> physicalAddressBits() const noexcept { return nonZero(qxid_physical_address_bits(id_)); }
    std::optional<unsigned> linearAddressBits() const noexcept { return nonZero(qxid_linear_address_bits(id_)); }
    std::optional<std::string_view> hypervisor() const noexcept { return detail::known(qxid_hypervisor(id_)); }

    // ---- Everything as the JSON object `quarnex --json` prints under "identification"
    std::string json() const {
        std::string text(qxid_json(id_, nullptr, 0), '\0');
        // The library writes the terminating zero too: one byte more than
        // the text, which std::string keeps after its end.
        qxid_json(id_, text.data(), text.size() + 1);
        return text;
    }

private:
    static std::optional<unsigned> nonZero(unsigned value) noexcept {
        if (value == 0) return std::nullopt;
        return value;
    }

    template <class Load>
    static LoadResult tryLoad(Load load);

    qxid_identification* id_;
};

struct LoadResult {
    Identification identification;
    int status = QXID_OK;
    std::string message;
    explicit operator bool() const noexcept { return status == QXID_OK; }
    // The Identification, or Error when the load failed.
    Identification value() && {
        if (status != QXID_OK) throw Error(status, message);
        return std::move(identification);
    }
};

template <class Load>
inline LoadResult Identification::tryLoad(Load load) {
    LoadResult result;
    result.status = load(result.identification.id_);
    if (result.status != QXID_OK) {
        result.message = qxid_message(result.identification.id_);
        if (result.message.empty()) result.message = qxid_status_text(result.status);
    }
    return result;
}

inline LoadResult Identification::trySystem() {
    return tryLoad([](qxid_identification* id) { return qxid_load_system(id, 0); });
}

inline LoadResult Identification::tryFromFile(const std::string& path) {
    return tryLoad([&](qxid_identification* id) { return qxid_load_file(id, path.c_str(), 0); });
}

inline LoadResult Identification::tryFromBuffer(std::span<const std::byte> data, const std::string& name) {
    return tryLoad([&](qxid_identification* id) {
        return qxid_load_buffer(id, data.data(), data.size(), name.empty() ? nullptr : name.c_str(), 0);
    });
}

inline LoadResult Identification::tryFromBuffer(std::string_view text, const std::string& name) {
    return tryFromBuffer(std::as_bytes(std::span(text.data(), text.size())), name);
}

inline Identification Identification::system() { return trySystem().value(); }
inline Identification Identification::fromFile(const std::string& path) { return tryFromFile(path).value(); }
inline Identification Identification::fromBuffer(std::span<const std::byte> data, const std::string& name) {
    return tryFromBuffer(data, name).value();
}
inline Identification Identification::fromBuffer(std::string_view text, const std::string& name) {
    return tryFromBuffer(text, name).value();
}

// The version of the C interface the loaded library implements
// (major << 16 | minor); QXID_API_VERSION is the header's.
inline unsigned apiVersion() noexcept { return qxid_api_version(); }

}  // namespace quarnexid

#endif  // QUARNEXID_HPP
