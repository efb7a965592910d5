// Generated from schema/08-media-devices.toml by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The platform's per-table code: destructor, revision check, bind preparation and the
// storage of the typed row description's statics.

#include "dbplatform/StandIn.h"

#include "Db/Tbl/MMHost"
#include "Db/Tbl/MMLibraryType"
#include "Db/Tbl/MMLibrary"
#include "Db/Tbl/MMDriveType"
#include "Db/Tbl/MMDrive"
#include "Db/Tbl/MMDriveController"
#include "Db/Tbl/MMLibraryController"
#include "Db/Tbl/MMBay"
#include "Db/Tbl/MMSlot"
#include "Db/Tbl/MMMasterPool"
#include "Db/Tbl/MMDrivePool"
#include "Db/Tbl/MMNDMPHostInfo"
#include "Db/Tbl/MMCopyManager"
#include "Db/Tbl/MMCopyManagerCtrl"
#include "Db/Tbl/MMConfigs"
#include "Db/Tbl/MMConfigCategory"
#include "Db/Tbl/MMEntityProp"
#include "Db/Tbl/MMLibraryHostInfo"
#include "Db/Tbl/MMScmInfo"
#include "Db/Tbl/MMInventoryParams"
#include "Db/Tbl/MMCenteraInfo"
#include "Db/Tbl/MMCenteraAccessNode"
#include "Db/Tbl/MMTmpDriveConfig"
#include "Db/Tbl/MMTmpSlotConfig"

DBPLATFORM_TABLE(MMHost)
DBPLATFORM_TABLE(MMLibraryType)
DBPLATFORM_TABLE(MMLibrary)
DBPLATFORM_TABLE(MMDriveType)
DBPLATFORM_TABLE(MMDrive)
DBPLATFORM_TABLE(MMDriveController)
DBPLATFORM_TABLE(MMLibraryController)
DBPLATFORM_TABLE(MMBay)
DBPLATFORM_TABLE(MMSlot)
DBPLATFORM_TABLE(MMMasterPool)
DBPLATFORM_TABLE(MMDrivePool)
DBPLATFORM_TABLE(MMNDMPHostInfo)
DBPLATFORM_TABLE(MMCopyManager)
DBPLATFORM_TABLE(MMCopyManagerCtrl)
DBPLATFORM_TABLE(MMConfigs)
DBPLATFORM_TABLE(MMConfigCategory)
DBPLATFORM_TABLE(MMEntityProp)
DBPLATFORM_TABLE(MMLibraryHostInfo)
DBPLATFORM_TABLE(MMScmInfo)
DBPLATFORM_TABLE(MMInventoryParams)
DBPLATFORM_TABLE(MMCenteraInfo)
DBPLATFORM_TABLE(MMCenteraAccessNode)
DBPLATFORM_TABLE(MMTmpDriveConfig)
DBPLATFORM_TABLE(MMTmpSlotConfig)
