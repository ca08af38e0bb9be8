/* Arm MPS2 with the AN385 image (qemu-system-arm -M mps2-an385): a
 * Cortex-M3, 4 MiB of SSRAM for code at 0, and SSRAM for data at
 * 0x20000000, of which the program takes 64 KiB. */
MEMORY
{
    CODE (rx) : ORIGIN = 0x00000000, LENGTH = 4M
    RAM (rwx) : ORIGIN = 0x20000000, LENGTH = 64K
}
INCLUDE sections.ld
