// File operations for everything the framework keeps on the device. Bare file names map to
// "<persistent data folder>/<application identifier>/<name>"; failures give empty results.
// The two leading parts come from engine::Application. Records are stored through two pairs of free
// functions found by argument lookup:
//   JSON:   void ToJson(nlohmann::ordered_json&, const T&); bool FromJson(const ordered_json&, T&)
//   binary: std::string ToBinaryStream(const T&);           bool FromBinaryStream(string_view, T&)
// Record files are written through SaveGuard, which keeps a backup and mends damaged files.
#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/FileIO.h"
#include "engine/io/SaveGuard.h"
#include "engine/render/Image.h"

namespace corvane {

using engine::SaveGuard;

// Picture encoders and decoder; the platform layer installs them (SDL2_image on the desktop).
struct PictureCodec {
    std::function<std::string(const engine::Image&)> encodePng;
    std::function<std::string(const engine::Image&)> encodeJpeg;  // the codec's default quality
    std::function<std::optional<engine::Image>(std::string_view bytes)> decode;
};

class SaveHelper {
public:
    static std::string GetPath(std::string_view filename);
    static std::string CombinePath(const std::vector<std::string>& parts);
    static void CreateDirectoryRecursive(std::string_view path, bool needRemoveFilename);

    static void SaveText(std::string_view txt, std::string_view filename, bool needAddedPath = true,
                         bool removeSpaces = false);
    static std::optional<std::string> LoadText(std::string_view filename);
    // Deletes every U+0020 space and U+000A line feed, also inside string values.
    static std::string RemoveSpaces(std::string_view txt);

    template <typename T>
    static void SaveJson(const T& data, std::string_view filename, bool removeSpaces = false,
                         bool needAddedPath = true) {
        nlohmann::ordered_json json;
        ToJson(json, data);
        std::string text = PrettyJson(json);
        if (removeSpaces) text = RemoveSpaces(text);
        std::string path = needAddedPath ? GetPath(filename) : std::string(filename);
        WriteRecord(path, text, [](std::string_view s) { return ParseJson<T>(s).has_value(); });
    }

    template <typename T>
    static std::optional<T> LoadJson(std::string_view filename, bool needAddedPath = true) {
        std::string path = needAddedPath ? GetPath(filename) : std::string(filename);
        std::optional<T> result;
        SaveGuard::Read(path,
                        [&](std::string_view s) { return (result = ParseJson<T>(s)).has_value(); });
        return result;
    }

    template <typename T>
    static std::optional<T> ParseJson(std::string_view text) {
        auto json = nlohmann::ordered_json::parse(text, nullptr, false);
        if (json.is_discarded()) return std::nullopt;
        T data{};
        if (!FromJson(json, data)) return std::nullopt;
        return data;
    }

    // A built-in text resource parsed as T; a missing one logs "Not find resource file = ".
    template <typename T>
    static std::optional<T> LoadJsonResource(std::string_view filename) {
        auto text = LoadResourceText(filename, true);
        return text ? ParseJson<T>(*text) : std::nullopt;
    }
    template <typename T>
    static std::optional<T> LoadResourceJson(std::string_view filename) {
        auto text = LoadResourceText(filename, false);
        return text ? ParseJson<T>(*text) : std::nullopt;
    }

    template <typename T>
    static void Save(const T& data, std::string_view filename) {
        WriteRecord(GetPath(filename), ToBinaryStream(data), [](std::string_view s) {
            T probe{};
            return FromBinaryStream(s, probe);
        });
    }

    template <typename T>
    static std::optional<T> Load(std::string_view filename) {
        std::optional<T> result;
        SaveGuard::Read(GetPath(filename), [&](std::string_view s) {
            T data{};
            if (!FromBinaryStream(s, data)) return false;
            result = std::move(data);
            return true;
        });
        return result;
    }

    // The backup copy of a record file, read without moving anything; nullopt when it is
    // missing or unreadable. For values the main file holds but that cannot be right.
    template <typename T>
    static std::optional<T> ReadBackup(std::string_view filename) {
        auto bytes = engine::FileIO::Read(SaveGuard::BackupPath(GetPath(filename)));
        T data{};
        if (!bytes || !FromBinaryStream(*bytes, data)) return std::nullopt;
        return data;
    }

    static void SetPictureCodec(PictureCodec codec);
    // PNG or JPEG; the folders are created; failures (or a missing encoder) are logged only.
    static void Save(const engine::Image& texture, std::string_view filename, bool isPng,
                     bool needCorrectPath);
    static void SaveTexture(std::string_view filename, const engine::Image& texture);
    // The decoded picture at its stored size; nullopt when missing or not a picture.
    static std::optional<engine::Image> LoadTexture(std::string_view filename);

    static void RemoveDirectory(std::string_view folder);
    // The one operation whose failure reaches the caller (std::filesystem::filesystem_error).
    static void RemoveFile(std::string_view filename);
    static bool IsExists(std::string_view filename);
    static std::vector<std::string> GetFilenamesInFolder(std::string_view folder);

    // The serializer's pretty-printed form: four-space indents, UTF-8 kept, bad UTF-8 replaced.
    static std::string PrettyJson(const nlohmann::ordered_json& json);

private:
    static std::optional<std::string> LoadResourceText(std::string_view filename, bool logMissing);
    static void WriteRecord(const std::string& path, std::string_view content,
                            const SaveGuard::Parser& isReadable);
};

}  // namespace corvane
