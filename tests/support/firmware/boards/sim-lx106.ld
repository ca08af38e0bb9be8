/* qemu's Xtensa simulator with the ESP8266's core (qemu-system-xtensa -M sim
 * -cpu lx106), which starts the core at its reset vector, the start of the
 * system ROM (0x50000000), whatever the program's entry: the program's
 * vectors come first there (start_xtensa.S). Data in the system RAM, from
 * 0x60000000. */
ENTRY(_start)
MEMORY
{
    CODE (rx) : ORIGIN = 0x50000000, LENGTH = 1M
    RAM (rwx) : ORIGIN = 0x60000000, LENGTH = 64K
}
INCLUDE sections.ld
