/*
 * Checks that values written through AntiCheatPref are stored enciphered under a prefixed name and
 * read back, that unreadable text gives the default, and that a DataBase object survives a
 * relaunch by the same route.
 */
#include "nollex/AntiCheatPref.h"

#include "nollex/DataBase.h"
#include "nollex/NollexSettings.h"
#include "platform/storage/Preferences.h"
#include "tests/support/EngineTest.h"

namespace Nollex {
namespace {

using namespace Platform;
using EncipheredPreferences = Testing::EngineTest;

struct Wallet : DataBase<Wallet> {
    static constexpr DataAttribute kAttribute{"wallet"};

    static void Describe(Fields<Wallet>& fields) {
        fields.Add("coins", &Wallet::coins);
        fields.Add("owner", &Wallet::owner);
    }

    void InitData() override { ++initialisations; }

    int coins = 10;
    std::string owner;
    int initialisations = 0;
};

TEST_F(EncipheredPreferences, StoresWhatTheStandardCipherGives) {
    NollexSettings::current().key = "example";
    AntiCheatPref::SetString("name", "abc");
    // Pins the exact stored text, since a change in the cipher would make existing saves
    // unreadable.
    EXPECT_EQ(Preferences::GetString("anticheat_name"), "VAXmjGHIP/s=");
    EXPECT_EQ(AntiCheatPref::GetString("name"), "abc");

    AntiCheatPref::SetInt("whole", -12);
    AntiCheatPref::SetFloat("part", 0.1f);
    EXPECT_EQ(AntiCheatPref::GetInt("whole"), -12);
    EXPECT_EQ(AntiCheatPref::GetFloat("part"), 0.1f);
    // "abc" deciphers well but is not a number, so the default is given.
    EXPECT_EQ(AntiCheatPref::GetInt("name", 3), 3);
}

TEST_F(EncipheredPreferences, UnreadableTextGivesTheDefault) {
    // The last text is the one the test above stores under its own key, which is not set here.
    for (const char* stored : {"", "not base64!", "YWJj", "VAXmjGHIP/s="}) {
        Preferences::SetString("anticheat_name", stored);
        EXPECT_EQ(AntiCheatPref::GetString("name", "default"), "default") << stored;
    }
}

TEST_F(EncipheredPreferences, DataObjectSurvivesARelaunchOrStartsAfresh) {
    Wallet::Init();
    Wallet::INSTANCE()->coins += 5;
    Wallet::Save();
    Relaunch();
    Wallet::Init();
    EXPECT_EQ(Wallet::INSTANCE()->coins, 15);
    // This counter is not among the described fields and so is not stored; the 1 comes from the
    // latest Init().
    EXPECT_EQ(Wallet::INSTANCE()->initialisations, 1);

    // The owner is a list where text belongs. The whole object is refused, so coins is 10 and not
    // 99.
    AntiCheatPref::SetString("wallet", R"({"coins": 99, "owner": []})");
    Wallet::Init();
    EXPECT_EQ(Wallet::INSTANCE()->coins, 10);

    // A stored null is valid and leaves no instance, in contrast to the refused object above,
    // which gives a fresh one.
    AntiCheatPref::SetString("wallet", "null");
    Wallet::Init();
    EXPECT_EQ(Wallet::INSTANCE(), nullptr);
}

}  // namespace
}  // namespace Nollex
