#include "bake.h"

#include "pictures.h"
#include "sounds.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <future>

namespace doors::bake {
namespace {

namespace fs = std::filesystem;

/// Changes whenever the same source would now be rendered differently.
constexpr auto cacheVersion = "1-";

/// Something to render, under a name that follows from all that goes into it.
struct Job {
  std::string name;
  std::function<std::string(const std::string& scratch)> render;
};

/// Other bakes may share the cache at the same time, so a file appears in it only when whole.
int fillCache(const std::vector<Job>& jobs, const auto& fileFor) {
  std::atomic<std::size_t> next = 0;
  std::atomic<int> rendered = 0;
  const auto work = [&] {
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      const fs::path file = fileFor(jobs[i].name);
      if (fs::exists(file)) continue;
      const std::string draft =
          file.string() + '.' + std::to_string(getpid()) + '.' + std::to_string(i);
      const std::string bytes = jobs[i].render(draft);
      if (!(std::ofstream(draft, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + draft);
      fs::rename(draft, file);
      ++rendered;
    }
  };
  std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) worker = std::async(std::launch::async, work);
  for (auto& worker : workers) worker.get();
  return rendered;
}

} // namespace

Baked bakeMovie(const fs::path& scene, const Catalogue& catalogue, const fs::path& cache) {
  Source source;
  Layout layout = layOut(source.read(scene), source, catalogue);

  const auto fileFor = [&](const std::string& name) { return cache / (cacheVersion + name); };
  const auto nameOf = [](const fs::path& score) { return fingerprint(readFile(score)); };
  std::vector<Job> jobs;
  for (const auto& [name, score] : layout.scores)
    jobs.push_back({nameOf(score), std::bind_front(renderSound, score)});
  for (const auto& entry : layout.drawings)
    jobs.push_back({entry.first, [&](const std::string&) { return renderPicture(entry.second); }});
  fs::create_directories(cache);
  Baked baked{.sources = source.files(), .rendered = fillCache(jobs, fileFor)};

  auto& blobs = baked.movie.blobs;
  for (const auto& [name, score] : layout.scores)
    blobs[name] = std::make_shared<std::string>(readFile(fileFor(nameOf(score))));
  std::map<std::string, Picture> pictures;
  for (const auto& [name, drawing] : layout.drawings) {
    auto [picture, webp] = unpackPicture(readFile(fileFor(name)));
    if (!webp.empty()) blobs[picture.blob] = std::make_shared<std::string>(std::move(webp));
    pictures[name] = picture;
  }
  placePictures(layout.root, pictures);
  baked.movie.root = std::move(layout.root);
  return baked;
}

} // namespace doors::bake
