/* BBC micro:bit (qemu-system-arm -M microbit): an nRF51 with a Cortex-M0,
 * 256 KiB of flash at 0 and 16 KiB of RAM. */
MEMORY
{
    CODE (rx) : ORIGIN = 0x00000000, LENGTH = 256K
    RAM (rwx) : ORIGIN = 0x20000000, LENGTH = 16K
}
INCLUDE sections.ld
