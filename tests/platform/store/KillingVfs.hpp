#pragma once
// A file layer under SQLite that passes everything through to the real one and
// kills the process with SIGKILL just before its Nth change to the disk (a write,
// a truncation, a sync or a deletion), so a test can stop a Save at each step it
// takes in turn. It is for child processes: Install() makes it the default for
// every connection opened afterwards, and Arm() starts the count.
#include <sqlite3.h>

#include <csignal>
#include <unistd.h>

namespace zorbel::store_test::killing_vfs {

inline sqlite3_vfs* real = nullptr;
inline int changesLeft = 0;
inline int changesSeen = 0;
// Deletions SQLite asked to make durable by syncing their folder (it asks only when
// its synchronous setting is EXTRA).
inline int deletesWithFolderSync = 0;

inline void Change() {
    ++changesSeen;
    if (changesLeft > 0 && --changesLeft == 0) ::kill(::getpid(), SIGKILL);
}

struct File {
    sqlite3_file base;
    sqlite3_file* real;  // the real layer's file, allocated just after this one
};

inline sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

inline int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
inline int Read(sqlite3_file* f, void* out, int n, sqlite3_int64 at) {
    return Real(f)->pMethods->xRead(Real(f), out, n, at);
}
inline int Write(sqlite3_file* f, const void* in, int n, sqlite3_int64 at) {
    Change();
    return Real(f)->pMethods->xWrite(Real(f), in, n, at);
}
inline int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    Change();
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
inline int Sync(sqlite3_file* f, int flags) {
    Change();
    return Real(f)->pMethods->xSync(Real(f), flags);
}
inline int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
inline int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
inline int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
inline int CheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
inline int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
inline int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
inline int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }

// Version 1: no shared memory and no memory mapping, which a rollback journal needs neither of.
inline const sqlite3_io_methods kMethods = {
    1,    Close,      Read,        Write,   Truncate, Sync,    FileSize, Lock, Unlock, CheckReservedLock,
    FileControl, SectorSize, DeviceCharacteristics, nullptr, nullptr,  nullptr, nullptr,  nullptr, nullptr};

inline int Open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = reinterpret_cast<File*>(f);
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    file->real->pMethods = nullptr;
    const int code = real->xOpen(real, name, file->real, flags, outFlags);
    file->base.pMethods = file->real->pMethods ? &kMethods : nullptr;
    return code;
}
inline int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    Change();
    if (syncDir) ++deletesWithFolderSync;
    return real->xDelete(real, name, syncDir);
}
inline int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return real->xAccess(real, name, flags, out);
}
inline int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return real->xFullPathname(real, name, n, out);
}
inline void* DlOpen(sqlite3_vfs*, const char* name) { return real->xDlOpen(real, name); }
inline void DlError(sqlite3_vfs*, int n, char* out) { real->xDlError(real, n, out); }
using Symbol = void (*)(void);
inline Symbol DlSym(sqlite3_vfs*, void* handle, const char* name) { return real->xDlSym(real, handle, name); }
inline void DlClose(sqlite3_vfs*, void* handle) { real->xDlClose(real, handle); }
inline int Randomness(sqlite3_vfs*, int n, char* out) { return real->xRandomness(real, n, out); }
inline int Sleep(sqlite3_vfs*, int microseconds) { return real->xSleep(real, microseconds); }
inline int CurrentTime(sqlite3_vfs*, double* out) { return real->xCurrentTime(real, out); }
inline int GetLastError(sqlite3_vfs*, int n, char* out) { return real->xGetLastError(real, n, out); }
inline int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return real->xCurrentTimeInt64(real, out); }

inline sqlite3_vfs vfs{};

/// Makes the layer the default for connections opened from now on; nothing is killed yet.
inline void Install() {
    real = sqlite3_vfs_find(nullptr);
    vfs = {2,       static_cast<int>(sizeof(File)) + real->szOsFile,
           real->mxPathname, nullptr,
           "zorbel-killing", nullptr,
           Open,    Delete,
           Access,  FullPathname,
           DlOpen,  DlError,
           DlSym,   DlClose,
           Randomness, Sleep,
           CurrentTime, GetLastError,
           CurrentTimeInt64, nullptr, nullptr, nullptr};
    sqlite3_vfs_register(&vfs, 1);
}

/// Makes the real layer the default again.
inline void Uninstall() {
    sqlite3_vfs_register(real, 1);
    sqlite3_vfs_unregister(&vfs);
}

/// Kills the process just before the nth change to the disk from now on (n >= 1).
inline void Arm(int n) {
    changesLeft = n;
    changesSeen = 0;
}

}  // namespace zorbel::store_test::killing_vfs
