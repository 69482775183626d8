#include "support/WorkplaceSources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

std::vector<std::pair<std::string, std::string>> WorkplaceSources(const std::string& folder,
                                                                  const std::string& minigamePrefix) {
    namespace fs = std::filesystem;
    const fs::path top(ZELK_SOURCE_DIR);
    std::vector<fs::path> paths;
    for (const auto& entry : fs::directory_iterator(top / "minigames" / folder)) paths.push_back(entry.path());
    for (const fs::path& dir : {top / "tools" / "art", top / "tools" / "sounds" / "narration"}) {
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().filename().string().rfind(minigamePrefix, 0) == 0) paths.push_back(entry.path());
        }
    }
    std::vector<std::pair<std::string, std::string>> sources;
    for (const fs::path& path : paths) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        sources.emplace_back(path.filename().string(), text.str());
    }
    return sources;
}
