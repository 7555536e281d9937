/*
 * Encodes an IconCanvas as an 8-bit RGBA PNG. It builds the IHDR header from the side length, puts
 * a filter byte of 0 before each pixel row, and deflates all rows in one zlib compress2 call. The
 * signature and the IHDR, IDAT and IEND chunks are then written in the order PNG requires, each
 * chunk carrying a big-endian length and a CRC-32.
 */
#include "tools/PngEncoder.h"

#include <zlib.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace {

// Writes the four bytes most significant first, as PNG stores every integer; 32 gives 00 00 00 20.
void AppendUint32(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
}

// A chunk: length, type, data, and the CRC of type and data.
void AppendChunk(std::string& out, std::string_view type, std::string_view data) {
  AppendUint32(out, static_cast<std::uint32_t>(data.size()));
  out += type;
  out += data;
  // The CRC covers the type and then the data, the first result seeding the second call; the
  // length field is left out of it.
  uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type.data()), static_cast<uInt>(type.size()));
  crc = crc32(crc, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()));
  AppendUint32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::string EncodePng(const IconCanvas& picture) {
  const auto side = static_cast<std::uint32_t>(picture.Size());
  std::string header;
  AppendUint32(header, side);
  AppendUint32(header, side);
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, plain

  // Each row starts with its filter type, 0: the bytes as they are.
  const std::size_t rowBytes = std::size_t{side} * 4;
  std::vector<Bytef> rows;
  rows.reserve(std::size_t{side} * (rowBytes + 1));
  for (std::size_t row = 0; row < side; ++row) {
    rows.push_back(0);
    const auto begin = picture.Pixels().begin() + static_cast<std::ptrdiff_t>(row * rowBytes);
    rows.insert(rows.end(), begin, begin + static_cast<std::ptrdiff_t>(rowBytes));
  }
  // compressBound is the most deflate can produce for this input, so the buffer never has to grow;
  // compress2 then lowers packedSize to the bytes written. A 32-pixel icon gives 32 × (128 + 1) =
  // 4128 row bytes.
  uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, rows.data(),
                static_cast<uLong>(rows.size()), Z_BEST_COMPRESSION) != Z_OK) {
    // The empty string is the failure result the header promises callers.
    return "";
  }
  packed.resize(packedSize);

  std::string out("\x89PNG\r\n\x1a\n", 8);
  AppendChunk(out, "IHDR", header);
  AppendChunk(out, "IDAT", packed);
  AppendChunk(out, "IEND", "");
  return out;
}
