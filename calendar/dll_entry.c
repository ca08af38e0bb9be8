/*
 * DllMainCRTStartup: the DLL's entry point where no C run-time library is
 * linked (MinGW-w64 on Arm64, built here without its libraries). dysize
 * needs no setting up, so every load and unload of the DLL succeeds at once.
 */
int __stdcall DllMainCRTStartup(void *instance, unsigned long reason, void *reserved);

int __stdcall DllMainCRTStartup(void *instance, unsigned long reason, void *reserved)
{
    (void)instance;
    (void)reason;
    (void)reserved;
    return 1;
}
