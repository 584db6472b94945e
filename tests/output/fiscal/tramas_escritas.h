#pragma once
// Frames of each generation written out from the protocol descriptions on their own, for the tests
// to compare what the layer sends with, byte for byte.
//
// First generation: STX, the sequence, the command byte, each field after FS, ETX, and four
// upper-case hex digits of the byte sum from STX to ETX.
// Second generation: STX, the sequence, the command's two bytes, FS, the extension's two bytes, each
// field after FS, ETX, and four upper-case hex digits of the sum of the bytes as sent; 0x02, 0x03
// and 0x1A-0x1F go after an ESC.

#include <QByteArray>
#include <QList>

namespace prueba {

inline QByteArray sumaEnHex(const QByteArray &t)
{
    uint suma = 0;
    for (const char c : t)
        suma += quint8(c);
    return QByteArray::number(suma & 0xFFFF, 16).toUpper().rightJustified(4, '0');
}

inline QByteArray tramaPrimera(quint8 secuencia, quint8 comando, const QList<QByteArray> &campos)
{
    QByteArray t;
    t += char(0x02);
    t += char(secuencia);
    t += char(comando);
    for (const QByteArray &c : campos)
        t += char(0x1C) + c;
    t += char(0x03);
    return t + sumaEnHex(t);
}

inline QByteArray tramaSegunda(quint8 secuencia, quint16 comando, quint16 extension,
                               const QList<QByteArray> &campos)
{
    const auto escapado = [](const QByteArray &b) {
        QByteArray r;
        for (const char c : b) {
            if (c == 0x02 || c == 0x03 || (c >= 0x1A && c <= 0x1F))
                r += char(0x1B);
            r += c;
        }
        return r;
    };
    const auto dos = [](quint16 w) {
        QByteArray b;
        b.append(char(w >> 8)).append(char(w & 0xFF));
        return b;
    };
    QByteArray t;
    t += char(0x02);
    t += char(secuencia);
    t += escapado(dos(comando));
    t += char(0x1C);
    t += escapado(dos(extension));
    for (const QByteArray &c : campos)
        t += char(0x1C) + escapado(c);
    t += char(0x03);
    return t + sumaEnHex(t);
}

// The sequence i frames after `primera`, in the range of the generation.
inline quint8 secuenciaTras(quint8 primera, int i, bool segunda)
{
    const int minimo = segunda ? 0x81 : 0x20, maximo = segunda ? 0xFF : 0x7F;
    return quint8(minimo + (primera - minimo + i) % (maximo - minimo + 1));
}

} // namespace prueba
