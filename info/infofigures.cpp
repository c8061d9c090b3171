#include "infofigures.h"
