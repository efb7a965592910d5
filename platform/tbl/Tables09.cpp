// Generated from schema/09-media.toml by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The platform's per-table code: destructor, revision check, bind preparation and the
// storage of the typed row description's statics.

#include "dbplatform/StandIn.h"

#include "Db/Tbl/MMMediaType"
#include "Db/Tbl/MMRecordingFormats"
#include "Db/Tbl/MMRecFmtMedTyp"
#include "Db/Tbl/MMMedia"
#include "Db/Tbl/MMMediaSide"
#include "Db/Tbl/MMMediaGroup"
#include "Db/Tbl/MMVolume"
#include "Db/Tbl/MMDeletedAF"
#include "Db/Tbl/MMMountPath"
#include "Db/Tbl/MMMagLibFADTaskInfo"
#include "Db/Tbl/APP_SubclientToMountpathMapping"
#include "Db/Tbl/MMDataPath"
#include "Db/Tbl/APP_AppToDataPath"
#include "Db/Tbl/MMSpareGroup"
#include "Db/Tbl/MMBarCodePatterns"
#include "Db/Tbl/MMBarCodePatternConditions"
#include "Db/Tbl/MMSpareGroupToPatterns"
#include "Db/Tbl/MMContainer"
#include "Db/Tbl/MMExportLocation"
#include "Db/Tbl/MMTapeCatalogJobInfo"
#include "Db/Tbl/MMDevice"
#include "Db/Tbl/MMDeviceController"
#include "Db/Tbl/MMMountPathToStorageDevice"
#include "Db/Tbl/RKMDevicePathAnswers"
#include "Db/Tbl/App_DistributedStorage"
#include "Db/Tbl/App_DistributedStorageProp"
#include "Db/Tbl/MMSDSStoragePool"
#include "Db/Tbl/MMMountPathToDistributedStorage"

DBPLATFORM_TABLE(MMMediaType)
DBPLATFORM_TABLE(MMRecordingFormats)
DBPLATFORM_TABLE(MMRecFmtMedTyp)
DBPLATFORM_TABLE(MMMedia)
DBPLATFORM_TABLE(MMMediaSide)
DBPLATFORM_TABLE(MMMediaGroup)
DBPLATFORM_TABLE(MMVolume)
DBPLATFORM_TABLE(MMDeletedAF)
DBPLATFORM_TABLE(MMMountPath)
DBPLATFORM_TABLE(MMMagLibFADTaskInfo)
DBPLATFORM_TABLE(APP_SubclientToMountpathMapping)
DBPLATFORM_TABLE(MMDataPath)
DBPLATFORM_TABLE(APP_AppToDataPath)
DBPLATFORM_TABLE(MMSpareGroup)
DBPLATFORM_TABLE(MMBarCodePatterns)
DBPLATFORM_TABLE(MMBarCodePatternConditions)
DBPLATFORM_TABLE(MMSpareGroupToPatterns)
DBPLATFORM_TABLE(MMContainer)
DBPLATFORM_TABLE(MMExportLocation)
DBPLATFORM_TABLE(MMTapeCatalogJobInfo)
DBPLATFORM_TABLE(MMDevice)
DBPLATFORM_TABLE(MMDeviceController)
DBPLATFORM_TABLE(MMMountPathToStorageDevice)
DBPLATFORM_TABLE(RKMDevicePathAnswers)
DBPLATFORM_TABLE(App_DistributedStorage)
DBPLATFORM_TABLE(App_DistributedStorageProp)
DBPLATFORM_TABLE(MMSDSStoragePool)
DBPLATFORM_TABLE(MMMountPathToDistributedStorage)
