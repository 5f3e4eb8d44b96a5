// Where the game's files are: its own pictures and sounds, which come with the program and are
// only read, and the player's data folder, which holds what the game keeps for the player.
#pragma once

#include <filesystem>
#include <system_error>

namespace Dovorud {

// The folder of the running program; empty when the system cannot tell.
std::filesystem::path ExecutableFolder();

// The folder that holds the game's "bitmaps" and "sound": `override` when it is given and not
// empty; else the program's own folder when they are beside it, as in a build; else where an
// installed program finds them, <prefix>/share/zandoplex for <prefix>/bin/zandoplex.
std::filesystem::path FindAssetFolder(const char* override, const std::filesystem::path& executableFolder);

// The player's data folder: $XDG_DATA_HOME/zandoplex when that is an absolute path, else
// $HOME/.local/share/zandoplex; empty when neither tells.
std::filesystem::path DataFolderFor(const char* xdgDataHome, const char* home);

// Both for this process: ZANDOPLEX_ASSETS overrides the asset folder; without HOME the data
// folder goes by the home folder of the user's account.
std::filesystem::path AssetFolder();
std::filesystem::path DataFolder();

// Makes the folder and any missing folder above it, readable by the player alone. Answers
// whether it made the folder itself; `error` tells why it could not.
bool MakeDataFolder(const std::filesystem::path& folder, std::error_code& error);

}  // namespace Dovorud
