/* Arm MPS2 with the AN505 image (qemu-system-arm -M mps2-an505): a
 * Cortex-M33 with TrustZone, which starts in the secure state with its
 * vector table at 0x10000000, the secure view of the code SSRAM; data in
 * the secure view of SSRAM 2, at 0x38000000, of which the program takes
 * 64 KiB. */
MEMORY
{
    CODE (rx) : ORIGIN = 0x10000000, LENGTH = 4M
    RAM (rwx) : ORIGIN = 0x38000000, LENGTH = 64K
}
INCLUDE sections.ld
