/*
 * Gives each fixture that derives from it its own temporary folder and writers that put raw bytes,
 * an encoded cabinet record or an encoded added-door record there under a name. Each writer
 * returns the full path as a string, ready to hand to the code under test.
 */
#pragma once
// A fresh folder per test, removed afterwards, and small writers of the
// files a job lists.

#include "common/CabinetRecord.h"
#include "stilecraft/process/AddedDoorRecord.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace trevano::stilecraft::testing {

class JobFolder : public ::testing::Test {
protected:

    std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

    // The stream closes when out leaves scope on return, so the caller finds the whole file
    // written.
    std::string PutBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        std::ofstream out(dir_ / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return PathOf(name);
    }
    std::string PutCabinet(const std::string& name, const CabinetRecord& record) const {
        const RecordBytes bytes = EncodeCabinetRecord(record);
        return PutBytes(name, {bytes.begin(), bytes.end()});
    }
    std::string PutAddedDoors(const std::string& name, const AddedDoorRecord& record) const {
        const AddedDoorRecordBytes bytes = EncodeAddedDoorRecord(record);
        return PutBytes(name, {bytes.begin(), bytes.end()});
    }

    trevano::testing::TempFolder folder_;
    // Initialised from folder_, which works only because folder_ is declared first.
    const std::filesystem::path dir_ = folder_.path();
};

}  // namespace trevano::stilecraft::testing
