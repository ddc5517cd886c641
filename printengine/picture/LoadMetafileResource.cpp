/*
 * Loads the metafile with the given number from the resource folder (-1 stands for the default
 * one) and copies it with its size into picture, which stays untouched when reading, splitting or
 * the format test fails.
 */
#include "printengine/picture/LoadMetafileResource.h"

#include <string>
#include <vector>

#include "core/services/MetafileResource.h"
#include "platform/ProgramFolders.h"
#include "printengine/picture/MetaFileInfo.h"
#include "printengine/picture/PictureFile.h"

bool LoadMetafileResource(int id, CMetaFileInfo& picture) {
  if (id == -1) id = kDefaultMetafileId;
  std::vector<uint8_t> bytes;
  MetafileData data;
  if (!PictureFile::ReadAll(ProgramFolders::ResourceDir() + "metafiles/" + std::to_string(id) + ".wmf", bytes) ||
      !SplitMetafileResource(bytes.data(), bytes.size(), data) || !CMetaFileInfo::IsWindowsMetafile(data.metafile))
    return false;
  picture.CopyFrom(data.metafile, data.width, data.height);
  return true;
}
