/* Arm MPS3 with the AN547 image (qemu-system-arm -M mps3-an547): a
 * Cortex-M55, which starts in the secure state with its vector table at
 * 0x10000000, the secure view of its 512 KiB ITCM; data in the secure view
 * of its DTCM, at 0x30000000, of which the program takes 64 KiB. */
MEMORY
{
    CODE (rx) : ORIGIN = 0x10000000, LENGTH = 512K
    RAM (rwx) : ORIGIN = 0x30000000, LENGTH = 64K
}
INCLUDE sections.ld
