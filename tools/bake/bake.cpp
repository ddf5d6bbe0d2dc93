/*
 * Turns a scene into one movie. Each sound and drawing of the layout becomes a job, rendered by
 * several threads into a cache file unless that file is there already. Then all are read back from
 * the cache, so fresh and cached results take the same path. Filling and reading must agree on the
 * file names, which is why both go through fileFor.
 */
#include "bake.h"

#include "pictures.h"
#include "sounds.h"

#include <unistd.h>

#include <atomic>
#include <future>

namespace doors::bake {
namespace {

namespace fs = std::filesystem;

/// Changes whenever the same source would now be rendered differently.
constexpr auto cacheVersion = "6-";

/// Something to render, under a name that follows from all that goes into it.
struct Job {
  std::string name;
  std::function<Movie(const std::string& scratch)> render;
};

/// Other bakes may share the cache at the same time, so a file appears in it only when whole.
int fillCache(const std::vector<Job>& jobs, const auto& fileFor) {
  std::atomic<std::size_t> next = 0;
  std::atomic<int> rendered = 0;
  const auto work = [&] {
    // next++ hands each index to one worker, so no job is taken twice.
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      const fs::path file = fileFor(jobs[i].name);
      if (fs::exists(file)) continue;
      // Process id and index keep drafts apart even when two jobs share a name, as scores with
      // equal contents do.
      const std::string draft =
          file.string() + '.' + std::to_string(getpid()) + '.' + std::to_string(i);
      jobs[i].render(draft).write(draft);
      fs::rename(draft, file);
      ++rendered;
    }
  };
  // hardware_concurrency may return 0.
  std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) worker = std::async(std::launch::async, work);
  // get() waits and rethrows what a failed render threw. The remaining futures then wait in their
  // destructors, before the counters that the workers use are gone.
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
  // The jobs hold references into layout, so it must stay unchanged until fillCache returns.
  for (const auto& entry : layout.scores)
    jobs.push_back({nameOf(entry.second), [&](const std::string& scratch) {
                      const auto ogg = renderSound(entry.second, scratch);
                      return Movie{.blobs = {{"ogg", std::make_shared<std::string>(ogg)}}};
                    }});
  for (const auto& entry : layout.drawings)
    jobs.push_back({entry.first, [&](const std::string&) { return renderPicture(entry.second); }});
  fs::create_directories(cache);
  Baked baked{.sources = source.files(), .rendered = fillCache(jobs, fileFor)};

  auto& blobs = baked.movie.blobs;
  // Sounds go by their layout names here, while their files are named by contents.
  for (const auto& [name, score] : layout.scores)
    blobs[name] = Movie::read(fileFor(nameOf(score))).blob("ogg");
  std::map<std::string, Picture> pictures;
  for (const auto& [name, drawing] : layout.drawings) {
    Movie rendered = Movie::read(fileFor(name));
    blobs.merge(rendered.blobs);
    pictures[name] = rendered.root.picture.value();
  }
  placePictures(layout.root, pictures);
  baked.movie.root = std::move(layout.root);
  return baked;
}

} // namespace doors::bake
