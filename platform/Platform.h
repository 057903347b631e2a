#pragma once

// The thin operating-system layer. Everything that differs between the
// 64-bit Windows hosts and this POSIX build lives under platform/: the
// plug-in's export attribute, module lookup by name and the library entry
// point, the network link's TCP sockets and file paths from the host's
// path texts. Nothing outside this folder
// calls the operating system directly.

#include "platform/FilePath.h"
#include "platform/LoadedModule.h"
#include "platform/PluginExport.h"
#include "platform/TcpSocket.h"
