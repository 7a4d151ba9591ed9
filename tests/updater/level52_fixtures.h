// Hand-written previous-level records and the images their conversion must
// give, both built from byte offsets (not from the codecs under test).
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "support/harness.h"

namespace ondara::testing {

inline void putBytes(std::string& rec, std::size_t off, const std::string& bytes) { rec.replace(off, bytes.size(), bytes); }
inline void putI16(std::string& rec, std::size_t off, std::int16_t v) {
    rec[off] = static_cast<char>(v & 0xFF);
    rec[off + 1] = static_cast<char>((static_cast<std::uint16_t>(v) >> 8) & 0xFF);
}
inline void putBits(std::string& rec, std::size_t off, std::uint64_t bits) {
    for (int i = 0; i < 8; ++i) rec[off + static_cast<std::size_t>(i)] = static_cast<char>((bits >> (8 * i)) & 0xFF);
}
inline std::uint64_t bitsOf(double v) {
    std::uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    return u;
}

// Field bytes copied from one record image to another: source offset,
// target offset, width.
struct Move {
    int from, to, width;
};
inline void applyMoves(const std::string& src, std::string& dst, const std::vector<Move>& moves) {
    for (const Move& m : moves) dst.replace(m.to, m.width, src, m.from, m.width);
}

// A header of 450 bytes: every field set, the bytes behind the last field
// (324 on) left as garbage that must not reach the target.
inline std::string handicapHeader52(std::int16_t racesRun = 2) {
    std::string h(450, '\xAA');
    putBytes(h, 0, "COPPA DI PRIMAVERA            ");
    putBytes(h, 30, "CIRCOLO VELA LAGO        ");
    putI16(h, 55, 1);
    putI16(h, 57, 2);
    putI16(h, 59, racesRun);
    for (int r = 0; r < 10; ++r) {
        putI16(h, 61 + 2 * r, static_cast<std::int16_t>(10 + r));
        putI16(h, 81 + 2 * r, static_cast<std::int16_t>(20 + r));
        putI16(h, 101 + 2 * r, static_cast<std::int16_t>(30 + r));
        putBits(h, 121 + 8 * r, bitsOf(10.5 + r));
        putBytes(h, 201 + 4 * r, "1.2" + std::to_string(r));
        putBytes(h, 241 + 8 * r, "0" + std::to_string(r) + "/05/99");
    }
    putI16(h, 321, 2);
    putBytes(h, 323, "2");
    return h;
}

// The header above as the target must hold it.
inline std::string handicapHeaderImage(const std::string& src) {
    std::string t(500, '\0');
    std::vector<Move> moves{{0, 0, 30}, {30, 30, 25}, {55, 55, 2}, {57, 57, 2}, {59, 59, 2}, {321, 397, 2}, {323, 399, 1}};
    for (int r = 0; r < 10; ++r) {
        moves.push_back({61 + 2 * r, 61 + 2 * r, 2});
        moves.push_back({81 + 2 * r, 85 + 2 * r, 2});
        moves.push_back({101 + 2 * r, 109 + 2 * r, 2});
        moves.push_back({121 + 8 * r, 133 + 8 * r, 8});
        moves.push_back({201 + 4 * r, 229 + 4 * r, 4});
        moves.push_back({241 + 8 * r, 277 + 10 * r, 8});
        putBytes(t, 277 + 10 * r + 8, "  ");
    }
    applyMoves(src, t, moves);
    // Races 11 and 12: coefficient and date blank, numbers zero.
    putBytes(t, 269, std::string(8, ' '));
    putBytes(t, 377, std::string(20, ' '));
    return t;
}

// A boat of 450 bytes: every field byte distinct-ish, texts readable, a
// signalling NaN among the points, garbage behind the last field (396 on).
inline std::string handicapBoat52(const std::string& nation, const std::string& sail, const std::string& yacht17,
                                  int variant = 1) {
    std::string b(450, '\xAA');
    for (int i = 0; i < 396; ++i) b[static_cast<std::size_t>(i)] = static_cast<char>((i * 7 + variant * 13) & 0x7F);
    putBytes(b, 0, nation);
    putBytes(b, 3, sail);
    putBytes(b, 9, yacht17);
    putBytes(b, 26, "FIRST 36.7");
    putBytes(b, 36, "ROSSI MARIO SENIO");
    putI16(b, 53, 3);
    putBytes(b, 55, "CVLAG");
    putBytes(b, 60, "1.045");
    putBytes(b, 65, "ABCDE");
    for (int r = 0; r < 10; ++r) putBytes(b, 150 + 3 * r, r % 2 ? "DNF" : "   ");
    putBits(b, 180 + 8 * 2, 0x7FF4000000000001ull);  // generalPoints[3]
    putBits(b, 348, 0xFFF8000000000123ull);           // groupTotal
    return b;
}

enum class Cut { Six, Five };

inline std::string handicapBoatImage(const std::string& src, Cut cut) {
    std::string t(500, '\0');
    std::vector<Move> moves{{0, 0, 3}, {3, 3, 6}, {260, 298, 8}, {348, 402, 8}};
    if (cut == Cut::Six) {
        moves.insert(moves.end(), {{9, 9, 16}, {26, 25, 10}, {36, 35, 16}, {53, 51, 2}, {55, 53, 5}, {60, 58, 5}, {65, 64, 5}});
        putBytes(t, 63, " ");
        putBytes(t, 69, " ");
    } else {
        moves.insert(moves.end(), {{9, 9, 17}, {26, 26, 10}, {36, 36, 17}, {53, 53, 2}, {55, 55, 5}, {60, 60, 5}, {65, 65, 5}});
    }
    for (int r = 0; r < 10; ++r) {
        moves.push_back({70 + 2 * r, 70 + 2 * r, 2});
        moves.push_back({90 + 2 * r, 94 + 2 * r, 2});
        moves.push_back({110 + 2 * r, 118 + 2 * r, 2});
        moves.push_back({130 + 2 * r, 142 + 2 * r, 2});
        moves.push_back({150 + 3 * r, 166 + 3 * r, 3});
        moves.push_back({180 + 8 * r, 202 + 8 * r, 8});
        moves.push_back({268 + 8 * r, 306 + 8 * r, 8});
        moves.push_back({356 + 2 * r, 410 + 2 * r, 2});
        moves.push_back({376 + 2 * r, 434 + 2 * r, 2});
    }
    applyMoves(src, t, moves);
    putBytes(t, 196, "      ");  // raceNote 11 and 12
    return t;
}

// A record's sail number replaced (markers).
inline std::string withSail(std::string rec, const std::string& sail6) {
    putBytes(rec, 3, sail6);
    return rec;
}

inline std::string joinRecords(const std::vector<std::string>& recs) {
    std::string out;
    for (const auto& r : recs) out += r;
    return out;
}

// A time-on-time source of records 2 to 200 without an end marker: the
// first `live` boats live, the rest deleted.
inline std::string sourceWithoutMarker(int live) {
    std::vector<std::string> recs{handicapHeader52()};
    for (int i = 0; i < 199; ++i) {
        std::string b = handicapBoat52("ITA", "S" + std::to_string(1000 + i) + " ", "BARCA", i);
        recs.push_back(i < live ? b : withSail(b, "CANC  "));
    }
    return joinRecords(recs);
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// A file's bytes as a string; empty when it cannot be read.
inline std::string readBytes(const std::string& path) { return fileBytes(path).toStdString(); }

// The names in a folder, hidden ones included.
inline QStringList folderEntries(const std::string& folder) {
    return QDir(QString::fromStdString(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace ondara::testing

namespace ondara::testing {

// A real-time header of 200 bytes; the bytes behind the last field (151 on)
// are garbage that must not reach the target.
inline std::string realHeader52(std::int16_t racesRun = 3) {
    std::string h(200, '\xAA');
    putBytes(h, 0, "TROFEO DERIVE                 ");
    putBytes(h, 30, "LASER     ");
    putBytes(h, 40, "CIRCOLO VELA LAGO        ");
    putI16(h, 65, 2);
    putI16(h, 67, 1);
    putI16(h, 69, racesRun);
    for (int r = 0; r < 10; ++r) putBytes(h, 71 + 8 * r, "1" + std::to_string(r) + "/06/98");
    return h;
}

inline std::string realHeaderImage(const std::string& src) {
    std::string t(300, '\0');
    std::vector<Move> moves{{0, 0, 30}, {30, 30, 10}, {40, 40, 25}, {65, 65, 2}, {67, 67, 2}, {69, 69, 2}};
    for (int r = 0; r < 10; ++r) moves.push_back({71 + 8 * r, 71 + 8 * r, 8});
    applyMoves(src, t, moves);
    putBytes(t, 151, std::string(48, ' '));  // dates 11 to 16
    return t;
}

// A real-time boat: all 200 bytes are fields.
inline std::string realBoat52(const std::string& nation, const std::string& sail, const std::string& hull18,
                              int variant = 1) {
    std::string b(200, '\0');
    for (int i = 0; i < 200; ++i) b[static_cast<std::size_t>(i)] = static_cast<char>((i * 5 + variant * 11) & 0x7F);
    putBytes(b, 0, nation);
    putBytes(b, 3, sail);
    putBytes(b, 9, hull18);
    putBytes(b, 27, "BIANCHI LUCA        ");
    putBytes(b, 47, "CVLAG");
    for (int r = 0; r < 10; ++r) putBytes(b, 52 + 5 * r, r == 1 ? "DNF  " : std::to_string(r + variant) + "    ");
    putBits(b, 102 + 8 * 4, 0x7FF0000000000002ull);  // points[5], a signalling NaN
    for (int r = 0; r < 10; ++r) putBytes(b, 190 + r, r == 2 ? "P" : " ");
    return b;
}

inline std::string realBoatImage(const std::string& src) {
    std::string t(300, '\0');
    std::vector<Move> moves{{0, 0, 3}, {3, 3, 6}, {9, 9, 18}, {27, 27, 20}, {47, 47, 5}, {182, 260, 8}};
    for (int r = 0; r < 10; ++r) {
        moves.push_back({52 + 5 * r, 52 + 5 * r, 5});
        moves.push_back({102 + 8 * r, 132 + 8 * r, 8});
        moves.push_back({190 + r, 268 + r, 1});
    }
    applyMoves(src, t, moves);
    putBytes(t, 102, std::string(30, ' '));  // orders 11 to 16
    putBytes(t, 278, std::string(6, ' '));   // flags 11 to 16
    return t;
}

}  // namespace ondara::testing
