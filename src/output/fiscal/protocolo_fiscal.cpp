#include "output/fiscal/protocolo_fiscal.h"

#include "platform/ini.h"

namespace ProtocoloFiscal {

namespace {

QByteArray suma(const QByteArray &cuerpo)
{
    quint16 s = 0;
    for (const char c : cuerpo)
        s = quint16(s + quint8(c));
    return QByteArray::number(s, 16).toUpper().rightJustified(4, '0');
}

QByteArray limpio(const QString &texto)
{
    QByteArray b = Ini::aAnsi(texto);
    b.removeIf([](char c) { return quint8(c) < 32; });
    return b;
}

} // namespace

unsigned char siguienteSecuencia(unsigned char secuencia)
{
    return secuencia >= 0x7F ? PrimeraSecuencia : static_cast<unsigned char>(secuencia + 1);
}

QByteArray trama(unsigned char secuencia, const QString &comando, const QStringList &campos)
{
    QByteArray cuerpo;
    cuerpo += STX;
    cuerpo += char(secuencia < PrimeraSecuencia ? PrimeraSecuencia : secuencia);
    cuerpo += limpio(comando);
    for (const QString &campo : campos) {
        cuerpo += FS;
        cuerpo += limpio(campo);
    }
    cuerpo += ETX;
    return cuerpo + suma(cuerpo);
}

Lectura leerDesde(const QByteArray &bytes)
{
    Lectura l;
    const qsizetype inicio = bytes.indexOf(STX);
    if (inicio != 0) {
        l.estado =
            inicio < 0 ? (bytes.isEmpty() ? Lectura::Incompleta : Lectura::Invalida) : Lectura::Invalida;
        l.largo = inicio < 0 ? bytes.size() : inicio;
        return l;
    }
    const qsizetype fin = bytes.indexOf(ETX);
    if (fin < 0 || bytes.size() < fin + 5)
        return l;
    l.largo = fin + 5;
    const QByteArray cuerpo = bytes.left(fin + 1);
    if (fin < 2 || suma(cuerpo) != bytes.mid(fin + 1, 4) || quint8(cuerpo.at(1)) < PrimeraSecuencia) {
        l.estado = Lectura::Invalida;
        return l;
    }
    const QList<QByteArray> partes = cuerpo.mid(2, fin - 2).split(FS);
    l.trama.secuencia = quint8(cuerpo.at(1));
    l.trama.comando = Ini::desdeAnsi(partes.first());
    for (qsizetype i = 1; i < partes.size(); ++i)
        l.trama.campos << Ini::desdeAnsi(partes.at(i));
    l.estado = Lectura::Completa;
    return l;
}

std::optional<Trama> leer(const QByteArray &bytes)
{
    const Lectura l = leerDesde(bytes);
    if (l.estado != Lectura::Completa || l.largo != bytes.size())
        return std::nullopt;
    return l.trama;
}

} // namespace ProtocoloFiscal
