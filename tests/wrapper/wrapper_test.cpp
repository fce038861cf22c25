// quarnexid.hpp: the handle it owns, the factories and their errors, the
// views over the lists, against the shared library.
#include <gtest/gtest.h>
#include <quarnexid.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <ranges>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace {

const std::string alderLake = QUARNEX_DUMPS_DIR "/modern/libcpuid/12th-gen-intel-core-i9-12900k.test";

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

static_assert(!std::is_copy_constructible_v<quarnexid::Identification>);
static_assert(std::is_nothrow_move_constructible_v<quarnexid::Identification>);
static_assert(std::ranges::random_access_range<quarnexid::FlagView>);
static_assert(std::ranges::sized_range<quarnexid::CacheView>);
static_assert(std::ranges::random_access_range<quarnexid::CoreTypeView>);
static_assert(std::ranges::random_access_range<quarnexid::ProcessorView>);

TEST(QuarnexidWrapper, aDumpGivesItsProcessorThroughEveryView) {
    const auto id = quarnexid::Identification::fromFile(alderLake);
    ASSERT_TRUE(id.loaded());
    EXPECT_EQ(id.vendor(), "GenuineIntel");
    EXPECT_EQ(id.codeName(), "Alder Lake-S");
    EXPECT_EQ(id.microarchitecture(), "Golden Cove / Gracemont");
    EXPECT_EQ(id.x86_64Level(), 3);
    EXPECT_TRUE(id.missingLevelFlags(3).empty());
    const std::vector<std::string_view> lacking = id.missingLevelFlags(4);
    EXPECT_NE(std::ranges::find(lacking, std::string_view("avx512f")), lacking.end());
    EXPECT_EQ(lacking.size(), qxid_missing_level_flags(id.handle(), 4, nullptr, 0));

    std::vector<std::string> types;
    for (const quarnexid::CoreType& type : id.coreTypes()) {
        types.push_back(std::string(type.name()) + " " + std::string(type.microarchitecture()) + " " +
                        std::to_string(type.cores()) + "/" + std::to_string(type.threads()));
    }
    EXPECT_EQ(types, (std::vector<std::string>{"performance Golden Cove 8/16", "efficient Gracemont 8/8"}));

    // The flags: the view and the test by name agree, every name known.
    ASSERT_FALSE(id.flags().empty());
    EXPECT_TRUE(id.hasFlag("avx_vnni"));
    EXPECT_FALSE(id.hasFlag("no_such_flag"));
    const auto flags = id.flags();
    EXPECT_NE(std::ranges::find(flags, std::string_view("avx_vnni"), &quarnexid::Flag::name), flags.end());
    for (const quarnexid::Flag& flag : flags) EXPECT_FALSE(flag.name().empty());
    EXPECT_EQ(std::ranges::distance(flags), static_cast<std::ptrdiff_t>(flags.size()));
    EXPECT_EQ(flags[flags.size() - 1].name(), (*std::prev(flags.end())).name());

    ASSERT_FALSE(id.caches().empty());
    for (const quarnexid::Cache& cache : id.caches()) {
        EXPECT_GE(cache.level(), 1u);
        EXPECT_FALSE(cache.kind().empty());
        EXPECT_GT(cache.sizeKb(), 0u);
        EXPECT_LE(cache.fewestThreadsSharing(), cache.threadsSharing());
    }
    EXPECT_EQ(id.processors().size(), id.processors().end() - id.processors().begin());
}

TEST(QuarnexidWrapper, theJsonIsTheWholeTextOfTheCInterface) {
    const auto id = quarnexid::Identification::fromFile(alderLake);
    const std::string json = id.json();
    ASSERT_EQ(json.size(), qxid_json(id.handle(), nullptr, 0));
    std::vector<char> buffer(json.size() + 1);
    qxid_json(id.handle(), buffer.data(), buffer.size());
    EXPECT_EQ(json, std::string(buffer.data()));
    EXPECT_EQ(json.front(), '{');
    EXPECT_EQ(json.back(), '}');
}

// Counted on the processors listed, or with the unlisted core type inferred.
TEST(QuarnexidWrapper, countsSayHowTheyWereMade) {
    const auto listed = quarnexid::Identification::fromFile(alderLake);
    EXPECT_TRUE(listed.countsComplete());
    EXPECT_FALSE(listed.countsInferred());
    const auto inferred = quarnexid::Identification::fromFile(QUARNEX_DUMPS_DIR "/../machines/core-i5-1350p-performance-cores-only.txt");
    EXPECT_FALSE(inferred.countsComplete());
    EXPECT_TRUE(inferred.countsInferred());
}

TEST(QuarnexidWrapper, aMachineInMemoryIsTheSameAsItsFile) {
    const std::string text = contents(alderLake);
    ASSERT_FALSE(text.empty());
    const auto fromText = quarnexid::Identification::fromBuffer(std::string_view(text), "alder lake");
    const auto fromBytes = quarnexid::Identification::fromBuffer(std::as_bytes(std::span(text.data(), text.size())));
    const auto fromFile = quarnexid::Identification::fromFile(alderLake);
    EXPECT_EQ(fromText.json(), fromFile.json());
    EXPECT_EQ(fromBytes.json(), fromFile.json());
}

TEST(QuarnexidWrapper, thisMachineLoads) {
    const auto id = quarnexid::Identification::system();
    EXPECT_TRUE(id.loaded());
    EXPECT_FALSE(id.vendor().empty());
    EXPECT_GE(id.processors().size(), 1u);
}

struct FailedLoad {
    const char* what;
    int status;
    std::string text;  // held by the message
};

TEST(QuarnexidWrapper, aFailedLoadThrowsTheStatusAndTheMessage) {
    const std::string missing = QUARNEX_DUMPS_DIR "/no-such-machine.txt";
    const FailedLoad cases[] = {
        {.what = "missing file", .status = QXID_ERROR_CANNOT_OPEN, .text = missing},
        {.what = "not a machine", .status = QXID_ERROR_NOT_A_MACHINE, .text = "words"},
    };
    for (const FailedLoad& failed : cases) {
        SCOPED_TRACE(failed.what);
        const auto load = [&] {
            if (failed.status == QXID_ERROR_CANNOT_OPEN) return quarnexid::Identification::fromFile(missing);
            return quarnexid::Identification::fromBuffer(std::string_view("this is not a machine\n"), "words");
        };
        try {
            load();
            ADD_FAILURE() << "no exception";
        } catch (const quarnexid::Error& error) {
            EXPECT_EQ(error.status(), failed.status);
            EXPECT_NE(std::string(error.what()).find(failed.text), std::string::npos) << error.what();
        }
    }
    // The non-throwing form: the status, the message, an empty handle that
    // answers as unknown.
    auto result = quarnexid::Identification::tryFromFile(missing);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.status, QXID_ERROR_CANNOT_OPEN);
    EXPECT_NE(result.message.find(missing), std::string::npos) << result.message;
    EXPECT_FALSE(result.identification.loaded());
    EXPECT_TRUE(result.identification.vendor().empty());
    EXPECT_FALSE(result.identification.codeName());
    EXPECT_TRUE(result.identification.flags().empty());
    EXPECT_THROW(std::move(result).value(), quarnexid::Error);

    auto loaded = quarnexid::Identification::tryFromFile(alderLake);
    ASSERT_TRUE(loaded) << loaded.message;
    EXPECT_EQ(std::move(loaded).value().codeName(), "Alder Lake-S");
}

TEST(QuarnexidWrapper, aMoveHandsTheHandleOver) {
    auto first = quarnexid::Identification::fromFile(alderLake);
    const qxid_identification* handle = first.handle();
    quarnexid::Identification second(std::move(first));
    EXPECT_EQ(second.handle(), handle);
    EXPECT_FALSE(first.loaded());  // NOLINT(bugprone-use-after-move): a moved-from one is empty
    EXPECT_EQ(second.codeName(), "Alder Lake-S");
    quarnexid::Identification third;
    third = std::move(second);
    EXPECT_EQ(third.handle(), handle);
    EXPECT_TRUE(third.loaded());
    // An empty one, loaded later through the C interface.
    quarnexid::Identification empty;
    EXPECT_FALSE(empty);
}

// The status values are part of the interface: they never move.
TEST(QuarnexidWrapper, statusValuesAreFixed) {
    const int values[] = {QXID_OK,
                          QXID_ERROR_INVALID_ARGUMENT,
                          QXID_ERROR_ALREADY_LOADED,
                          QXID_ERROR_CANNOT_OPEN,
                          QXID_ERROR_NOT_A_MACHINE,
                          QXID_ERROR_TOO_LARGE,
                          QXID_ERROR_TRUNCATED,
                          QXID_ERROR_SYSTEM,
                          QXID_ERROR_NO_MEMORY};
    for (int i = 0; i < static_cast<int>(std::size(values)); ++i) {
        EXPECT_EQ(values[i], i);
        EXPECT_NE(std::string(qxid_status_text(values[i])), "");
    }
    EXPECT_EQ(quarnexid::apiVersion() >> 16, QXID_API_VERSION >> 16);
}

}  // namespace
