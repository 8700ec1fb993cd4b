#pragma once
// The access list that orvenda_netzfs shows as "system.nfs4_acl" on every file and folder
// that was not given one of its own: what an NFSv4 server sends for a file with mode 0644,
// in its XDR form (a count, then per entry its type, flags, access mask and who it names,
// each number big-endian, each name padded to four bytes). The writer never reads it; it
// only carries it over to a new file.

#include <string_view>

namespace netzfs {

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

} // namespace netzfs
