/*
 * Compresses a part with zlib while it is being written and then offers the result to libzip as a
 * source that is already deflated. write feeds State::pack, finish flushes the rest, and libzip
 * later fetches sizes, checksum and bytes through State::answer. Writing must be over before
 * finish, which is called once.
 */
#include "office/packed_part.h"

#define ZLIB_CONST
#include <zip.h>
#include <zlib.h>

namespace convenios::office {

struct PackedPart::State {
    void pack(std::string_view bytes, int flush) {
        stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
        stream.avail_in = static_cast<uInt>(bytes.size());
        // The checksum covers the uncompressed bytes, so it is taken before deflate moves next_in
        // on.
        checksum = crc32(checksum, stream.next_in, stream.avail_in);
        do {
            char block[16384];
            stream.next_out = reinterpret_cast<Bytef*>(block);
            stream.avail_out = sizeof block;
            deflate(&stream, flush);
            // A block filled to the brim may mean that more output is waiting, so the loop ends
            // only when one has room left.
            packed.append(block, sizeof block - stream.avail_out);
        } while (stream.avail_out == 0);
    }

    zip_int64_t describe(zip_stat_t& part) const {
        zip_stat_init(&part);
        part.valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC;
        // total_in is the uncompressed size, complete only after finish.
        part.size = stream.total_in;
        part.comp_size = packed.size();
        part.comp_method = ZIP_CM_DEFLATE;
        part.crc = static_cast<zip_uint32_t>(checksum);
        return sizeof part;
    }

    static zip_int64_t answer(void* self, void* data, zip_uint64_t size, zip_source_cmd_t command) {
        State& state = *static_cast<State*>(self);
        switch (command) {
            case ZIP_SOURCE_SUPPORTS: return ZIP_SOURCE_SUPPORTS_READABLE;
            case ZIP_SOURCE_STAT: return state.describe(*static_cast<zip_stat_t*>(data));
            // Each opening starts again from the first byte, so the source can be read more than
            // once.
            case ZIP_SOURCE_OPEN: state.unread = state.packed; return 0;
            case ZIP_SOURCE_READ:
                size = state.unread.copy(static_cast<char*>(data), size);
                state.unread.remove_prefix(size);
                return static_cast<zip_int64_t>(size);
            case ZIP_SOURCE_CLOSE:
            // Nothing to free: the State belongs to its PackedPart.
            case ZIP_SOURCE_FREE: return 0;
            default: return -1;
        }
    }

    z_stream stream{};
    uLong checksum = 0;
    std::string packed;
    // What is left to read of packed, which must not change meanwhile.
    std::string_view unread;
};

PackedPart::PackedPart() : state_(std::make_unique<State>()) {
    // Negative window bits make zlib leave out its own header and trailer, as zip entries require.
    constexpr int level = 3, withoutHeader = -MAX_WBITS, memoryLevel = 8;
    if (deflateInit2(&state_->stream, level, Z_DEFLATED, withoutHeader, memoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
}

PackedPart::~PackedPart() {
    deflateEnd(&state_->stream);
}

void PackedPart::write(std::string_view bytes) {
    // An empty view may hold a null pointer, for which crc32 returns its starting value and so
    // would wipe the checksum. The literal in finish is empty but not null.
    if (!bytes.empty()) state_->pack(bytes, Z_NO_FLUSH);
}

zip_source* PackedPart::finish(zip* archive) {
    state_->pack("", Z_FINISH);
    return zip_source_function(archive, State::answer, state_.get());
}

}  // namespace convenios::office
