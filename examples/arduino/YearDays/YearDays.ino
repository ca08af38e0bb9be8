// Prints the days of a few years on the serial port, once.
#include <dysize.h>

void setup()
{
    Serial.begin(9600);
    const int years[] = {1900, 2000, 2024, -400};
    for (int year : years) {
        Serial.print(year);
        Serial.print(' ');
        Serial.println(dysize(year));
    }
}

void loop()
{
}
