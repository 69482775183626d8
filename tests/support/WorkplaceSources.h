#pragma once
#include <string>
#include <utility>
#include <vector>

// A workplace's tables, pictures and recordings as their sources hold them:
// (file name, text) for every file of minigames/<folder>, and every picture
// recipe and narration file of its minigames ("minigame1_", "minigame2_"...).
std::vector<std::pair<std::string, std::string>> WorkplaceSources(const std::string& folder,
                                                                  const std::string& minigamePrefix);
