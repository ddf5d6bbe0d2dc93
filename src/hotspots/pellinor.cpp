/*
 * Registers an area's item hotspots and a widget that labels a wall of mailboxes. The hotspots are
 * constant rows, two of them linked by the flag "apt", which mailbox names in refusalRecords and
 * flatDoor in gate. MailboxWall takes no input: needs() lists the text fields that enterFrame()
 * later fills, and both get the clip names from boxName(), so the two lists agree.
 */
#include "item_hotspot.h"

namespace doors {
namespace {

constexpr ItemHotspot::Row boy{
    .symbol = "boy1Mc_347",
    .itemUse = "itm6",
    .face = "boy1",
    .success = "Thanks! I saw a guy run out with something under his coat, he dropped this!",
    .refusal = "I will help you, but first you have to give me something sweet!",
    .afterwards = "That's all I know.",
};

constexpr ItemHotspot::Row librarian{
    .symbol = "ladYBook_371",
    .itemUse = "itm8",
    .staysPut = true,
    .repeats = true,
    .face = "lady1",
    .success = "This book was checked out by Rovev Vaza, he lives in the apartments West of here. ",
    .refusal = "Welcome to the Seaville Library Tobbe Fennick, I hope you find the vase!",
};

constexpr ItemHotspot::Row encryptedPicture{
    .symbol = "glasses_249",
    .itemUse = "itm9",
    .keepsItem = true,
    .records = {"d3", true},
    .forgets = true,
    .success = "You put on the 3D glasses ",
    .refusal = "It's encrypted somehow. ",
};

constexpr ItemHotspot::Row trunkLock{
    .symbol = "trunklock_466",
    .itemUse = "itm2",
    .refusalRecords = {"showkey1", true},
    .closeUp = "trunk",
    .success = "You unlocked your trunk. ",
    .refusal = "Your trunk is locked, where did you put the key? ",
};

constexpr ItemHotspot::Row gumballMachine{
    .symbol = "feedMachine_342",
    .itemUse = "itm4",
    .success = " You put the quarter in to get a gumball.",
    .refusal = "The gumball machine takes quarters. ",
};

constexpr ItemHotspot::Row glassCase{
    .symbol = "unlockGlassCase_363",
    .itemUse = "itm3",
    .success = "You put the vase back! ",
    .refusal = "This is where the vase goes. ",
};

constexpr ItemHotspot::Row takesNothing{
    .symbol = "_item_Use_304",
    .itemUse = "itm",
    .refusal = " ",
};

// Trying any mailbox without its key tells which door is the flat's.
constexpr ItemHotspot::Row mailbox{
    .symbol = "mbox1_241",
    .itemUse = "itm16",
    .refusalRecords = {"apt", true},
    .refusalOpens = "doors2",
    .success = "You unlocked the mailbox. ",
    .refusal = "The mailbox is locked, now you know what where he lives.",
};

// The gate repeats the key and value of mailbox's refusalRecords, so a change to one has to be
// made in both.
constexpr ItemHotspot::Row flatDoor{
    .symbol = "findApt_355",
    .itemUse = "itm1",
    .gated = true,
    .gate = {"apt", true},
    .leadsTo = "j",
    .repeats = true,
    .success = "You unlocked the apartment. ",
    .refusal = "This is Rovev's apartment, but now you need to find the key. ",
};

/// Writes each mailbox's resident and flat: six flats a floor, from "A-1" to "D-6".
struct MailboxWall : Widget {
  // Has to stay at nine or below, since the flat's number is written as one character counted up
  // from '1'.
  static constexpr int flatsPerFloor = 6;
  static constexpr std::array residents{
      "Braxton", "Jinkins", "Carlson", "Johnson", "Willis",   "Eaton",    // A
      "Derpson", "Garwell", "Tellos",  "Greg",    "Yellwood", "Jelly",    // B
      "Brenton", "Pollis",  "Meadows", "Vaza",    "Vincent",  "Oggle",    // C
      "Smithy",  "Crag",    "Winston", "Hargass", "Juniper",  "Rosedale", // D
  };
  // Box numbers start at 11, so the 24 flats use mbox11 to mbox34.
  static std::string boxName(int flat) { return "mbox" + std::to_string(11 + flat); }

  static Needs needs() {
    Needs needs;
    // Asks for two fields per box, from mbox11/nm and mbox11/an up to mbox34/an, 48 in all.
    for (int flat = 0; flat < std::ssize(residents); ++flat)
      for (const char* field : {"/nm", "/an"}) needs.texts.push_back(boxName(flat) + field);
    return needs;
  }

  using Widget::Widget;

  void enterFrame(int frame) override {
    // The labels do not change, so writing them on frame 1 is enough.
    if (frame != 1) return;
    for (int flat = 0; flat < std::ssize(residents); ++flat) {
      const Clip& box = clip[boxName(flat)];
      box["nm"].text = residents[flat];
      // Flat 15 gives 'A' + 15 / 6 = 'C' and '1' + 15 % 6 = '4', so its box, mbox26, reads C-4.
      // The casts are needed because the sums are int, and braces do not allow narrowing to char.
      box["an"].text = {char('A' + flat / flatsPerFloor), '-', char('1' + flat % flatsPerFloor)};
    }
  }
};

} // namespace

void addPellinorHotspots(Catalogue& catalogue) {
  ItemHotspot::add(catalogue, {boy, librarian, encryptedPicture, trunkLock, gumballMachine,
                               glassCase, takesNothing, mailbox, flatDoor});
  catalogue.add<MailboxWall>("Symbol162_238", MailboxWall::needs());
}

} // namespace doors
