/*
 * Keeps one rendered page per name together with the inputs it was made from, and renders again
 * only when those inputs differ. A fresh page is compressed once, when it is made, so that later
 * requests share both forms.
 */
#include "web/page_cache.h"

#include <zlib.h>

#include <stdexcept>

namespace pantrykeep::web {

namespace {
// For zlib, 15 is the largest window, 32 KiB, and adding 16 asks for a gzip header and trailer
// instead of zlib's own.
constexpr int gzipWindow = 15 + 16;
constexpr int memoryLevel = 8;
}  // namespace

std::string gzipped(const std::string& bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, gzipWindow, memoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("no memory to compress a page");
  }
  // The bound covers the worst case, so the single deflate call with Z_FINISH below has room to
  // finish; the string is then cut to total_out.
  std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

std::shared_ptr<const SentPage> PageCache::page(const std::string& name, const std::string& inputs,
                                                const std::function<std::string()>& render) {
  {
    const std::lock_guard lock(mutex_);
    const auto found = entries_.find(name);
    if (found != entries_.end() && found->second.inputs == inputs) {
      return found->second.page;
    }
  }
  // The lock is released while rendering and compressing, so a slow page doesn't hold up others.
  // Two requests that miss together may both render, and the later one's entry stays.
  auto fresh = std::make_shared<SentPage>();
  fresh->html = render();
  fresh->gzipped = gzipped(fresh->html);
  const std::lock_guard lock(mutex_);
  // Replacing the entry leaves the old page alive for callers that still hold its shared pointer.
  entries_[name] = {inputs, fresh};
  return fresh;
}

}  // namespace pantrykeep::web
