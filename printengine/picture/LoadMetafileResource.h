#pragma once

class CMetaFileInfo;

// Loads the metafile picture resource with that id (kDefaultMetafileId for
// -1) from the resources' metafiles folder ("<id>.wmf") into the picture,
// split as SplitMetafileResource does. False, leaving the picture as it was,
// when the resource is missing or damaged.
bool LoadMetafileResource(int id, CMetaFileInfo& picture);
