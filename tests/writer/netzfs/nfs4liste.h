#pragma once
// NFSv4 access lists as the Linux client shows them in the attribute "system.nfs4_acl":
// the XDR of the list (a count, then per entry its type, flags, access mask and who it
// names, each number big-endian, each name padded to four bytes). What orvenda_netzfs
// shows on a file, and what the tests give files there. Standard C++ only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace netzfs {

// The list that orvenda_netzfs shows on every file and folder that was not given one of
// its own: what an NFSv4 server sends for a file with mode 0644.
inline constexpr char kStandardlisteBytes[] =
    "\x00\x00\x00\x03" // three entries, each allowing
    // OWNER@: read, write and append the data, read and write the attributes, the named
    // attributes and the list, change the owner, synchronise
    "\x00\x00\x00\x00" "\x00\x00\x00\x00" "\x00\x1e\x01\x9f" "\x00\x00\x00\x06" "OWNER@\0\0"
    // GROUP@ (flagged as a group): read the data, the attributes, the named attributes
    // and the list, synchronise
    "\x00\x00\x00\x00" "\x00\x00\x00\x40" "\x00\x12\x00\x89" "\x00\x00\x00\x06" "GROUP@\0\0"
    // EVERYONE@: the same
    "\x00\x00\x00\x00" "\x00\x00\x00\x00" "\x00\x12\x00\x89" "\x00\x00\x00\x09" "EVERYONE@\0\0\0";

inline constexpr std::string_view kStandardliste(kStandardlisteBytes, sizeof kStandardlisteBytes - 1);
static_assert(kStandardliste.size() == 4 + 3 * 16 + 8 + 8 + 12);

// The attribute of the file in the folder below that keeps a list given through the share.
inline constexpr char kAblage[] = "trusted.orvenda.nfs4_acl";

// An entry's kinds, flags and rights.
inline constexpr uint32_t kErlauben = 0;
inline constexpr uint32_t kVerbieten = 1;
inline constexpr uint32_t kNurVererbt = 0x08; // only for what is made in the folder later
inline constexpr uint32_t kGruppenname = 0x40; // the name is a group's
inline constexpr uint32_t kLesen = 0x01;
inline constexpr uint32_t kSchreiben = 0x02;
inline constexpr uint32_t kAnhaengen = 0x04;
inline constexpr uint32_t kAusfuehren = 0x20;
// What every class is allowed whatever the mode (read the attributes, the named attributes
// and the list; synchronise), and what the owner is allowed on top (write them, change the
// owner).
inline constexpr uint32_t kImmer = 0x00120088;
inline constexpr uint32_t kBesitzerImmer = kImmer | 0x000c0110;

struct Eintrag {
    uint32_t typ = kErlauben;
    uint32_t flags = 0;
    uint32_t maske = 0;
    std::string wer;
};

inline std::string liste(const std::vector<Eintrag> &eintraege)
{
    std::string aus;
    const auto zahl = [&aus](uint32_t z) {
        for (int schiebe = 24; schiebe >= 0; schiebe -= 8)
            aus.push_back(char((z >> schiebe) & 0xff));
    };
    zahl(uint32_t(eintraege.size()));
    for (const Eintrag &e : eintraege) {
        zahl(e.typ);
        zahl(e.flags);
        zahl(e.maske);
        zahl(uint32_t(e.wer.size()));
        aus += e.wer;
        aus.append((4 - e.wer.size() % 4) % 4, '\0');
    }
    return aus;
}

// The entries of a list; nothing where the bytes are no such list to their end.
inline std::optional<std::vector<Eintrag>> eintraege(std::string_view wert)
{
    size_t stelle = 0;
    const auto zahl = [&](uint32_t &z) {
        if (wert.size() - stelle < 4)
            return false;
        z = 0;
        for (int i = 0; i < 4; ++i)
            z = (z << 8) | uint8_t(wert[stelle + size_t(i)]);
        stelle += 4;
        return true;
    };
    uint32_t anzahl = 0;
    if (!zahl(anzahl))
        return std::nullopt;
    std::vector<Eintrag> aus;
    for (uint32_t i = 0; i < anzahl; ++i) {
        Eintrag e;
        uint32_t laenge = 0;
        if (!zahl(e.typ) || !zahl(e.flags) || !zahl(e.maske) || !zahl(laenge))
            return std::nullopt;
        const size_t belegt = (size_t(laenge) + 3) / 4 * 4;
        if (belegt > wert.size() - stelle)
            return std::nullopt;
        e.wer = std::string(wert.substr(stelle, laenge));
        stelle += belegt;
        aus.push_back(std::move(e));
    }
    if (stelle != wert.size())
        return std::nullopt;
    return aus;
}

// The rights of one class of a mode (rwx) as an entry's access mask.
inline uint32_t zugriff(mode_t klasse)
{
    return ((klasse & 4) ? kLesen : 0) | ((klasse & 2) ? kSchreiben | kAnhaengen : 0)
        | ((klasse & 1) ? kAusfuehren : 0);
}

// The list a Linux NFS server sends for a file of that mode without a POSIX list: each of
// OWNER@, GROUP@ and EVERYONE@ allowed its class's rights, and where a class has fewer than
// a later one, refused the rest, so it does not get them through that one.
inline std::string listeNachModus(mode_t modus)
{
    const mode_t besitzer = (modus >> 6) & 7, gruppe = (modus >> 3) & 7, andere = modus & 7;
    std::vector<Eintrag> e;
    e.push_back({kErlauben, 0, kBesitzerImmer | zugriff(besitzer), "OWNER@"});
    if (const mode_t mehr = (gruppe | andere) & ~besitzer)
        e.push_back({kVerbieten, 0, zugriff(mehr), "OWNER@"});
    e.push_back({kErlauben, kGruppenname, kImmer | zugriff(gruppe), "GROUP@"});
    if (const mode_t mehr = andere & ~gruppe)
        e.push_back({kVerbieten, kGruppenname, zugriff(mehr), "GROUP@"});
    e.push_back({kErlauben, 0, kImmer | zugriff(andere), "EVERYONE@"});
    return liste(e);
}

// The permissions (0777) such a server gives a file for a list it is given, as it keeps
// them in the mode: what the list allows OWNER@, GROUP@ and EVERYONE@. Nothing where the
// list cannot be read or names anyone else, which a server without POSIX lists cannot keep.
inline std::optional<mode_t> modusAusListe(std::string_view wert)
{
    const std::optional<std::vector<Eintrag>> e = eintraege(wert);
    if (!e)
        return std::nullopt;
    mode_t modus = 0;
    for (const Eintrag &eintrag : *e) {
        int schiebe = -1;
        if (eintrag.wer == "OWNER@")
            schiebe = 6;
        else if (eintrag.wer == "GROUP@")
            schiebe = 3;
        else if (eintrag.wer == "EVERYONE@")
            schiebe = 0;
        if (schiebe < 0)
            return std::nullopt;
        if (eintrag.typ != kErlauben || (eintrag.flags & kNurVererbt))
            continue;
        const uint32_t m = eintrag.maske;
        const mode_t klasse = ((m & kLesen) ? 4 : 0) | ((m & (kSchreiben | kAnhaengen)) ? 2 : 0) | ((m & kAusfuehren) ? 1 : 0);
        modus |= klasse << schiebe;
    }
    return modus;
}

} // namespace netzfs
