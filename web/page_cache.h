#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace pantrykeep::web {

// A page as it is sent: plain, and compressed for the browsers that ask.
struct SentPage {
  std::string html;
  std::string gzipped;
};

// The pages rendered for what their files held: while the files and the
// program's own changes stay the same, a request costs one read of the
// file and no rendering.
class PageCache {
 public:
  // `inputs` holds everything the page is made from.
  std::shared_ptr<const SentPage> page(const std::string& name, const std::string& inputs,
                                       const std::function<std::string()>& render);

 private:
  struct Entry {
    std::string inputs;
    std::shared_ptr<const SentPage> page;
  };
  std::mutex mutex_;
  std::map<std::string, Entry> entries_;
};

// Gzip, as HTTP's Content-Encoding has it.
std::string gzipped(const std::string& bytes);

}  // namespace pantrykeep::web
