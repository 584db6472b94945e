#pragma once
// The serial frames between the program and the fiscal printer simulator: one frame per call.
//
//   STX, sequence byte, command, each field after FS (0x1C), ETX, four hex digits of the byte sum
//
// The sum runs over every byte from STX to ETX, kept to 16 bits, written in upper case. An answer
// is framed likewise, with the sequence byte and the command of its request, and its first fields
// are the printer status word, the fiscal status word and the result ("0" accepted, otherwise the
// error code of the refusal). Texts travel in the Windows-1252 code page; a field never carries a
// byte below 32 (the framing bytes), those are dropped when the frame is built.
//
//   QByteArray t = ProtocoloFiscal::trama(0x21, "ESTADO", {"C"});
//   std::optional<ProtocoloFiscal::Trama> leida = ProtocoloFiscal::leer(t);   // ok, one frame

#include <optional>
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace ProtocoloFiscal {

inline constexpr char STX = 0x02;
inline constexpr char ETX = 0x03;
inline constexpr char FS = 0x1C;
// The sequence bytes run from 0x20 to 0x7F and start again.
inline constexpr unsigned char PrimeraSecuencia = 0x20;
unsigned char siguienteSecuencia(unsigned char secuencia);

struct Trama {
    unsigned char secuencia = PrimeraSecuencia;
    QString comando;
    QStringList campos;
};

// The bytes of one frame.
QByteArray trama(unsigned char secuencia, const QString &comando, const QStringList &campos);
inline QByteArray trama(const Trama &t)
{
    return trama(t.secuencia, t.comando, t.campos);
}

// Where a buffer stands: a whole frame at its start (with how many bytes it took), a frame not
// yet complete, or bytes that do not make a frame (bad checksum, no STX, garbage).
struct Lectura {
    enum Estado { Completa, Incompleta, Invalida } estado = Incompleta;
    Trama trama;
    qsizetype largo = 0; // bytes of the buffer the frame took (Completa and Invalida)
};
// Reads the frame at the start of `bytes`. Bytes before an STX are garbage (Invalida up to the STX).
Lectura leerDesde(const QByteArray &bytes);
// The frame when `bytes` is exactly one valid frame.
std::optional<Trama> leer(const QByteArray &bytes);

} // namespace ProtocoloFiscal
