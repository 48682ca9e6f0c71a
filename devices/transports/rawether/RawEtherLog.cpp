/*
 * Gives the category TransmitRing warns through its single definition and name.
 */
#include "RawEtherLog.h"

Q_LOGGING_CATEGORY(lcRawEther, "orvexa.rawether")
