#include "util/cstringbuilder.h"

#include "platform/errorvb.h"

namespace {
[[noreturn]] void fueraDeIntervalo()
{
    throw ErrorVB(ErroresVB::SubscriptOutOfRange, QStringLiteral("El subíndice está fuera del intervalo"),
                  QStringLiteral("cStringBuilder"));
}
} // namespace

void cStringBuilder::setChunkSize(int iChunkSize)
{
    if (iChunkSize <= 0)
        throw ErrorVB(ErroresVB::InvalidProcedureCall,
                      QStringLiteral("Llamada a procedimiento o argumento no válido"),
                      QStringLiteral("cStringBuilder"));
    m_chunk = iChunkSize;
}

void cStringBuilder::asegurarCapacidad(qsizetype necesaria)
{
    if (necesaria <= m_buffer.size())
        return;
    const qsizetype chunks = (necesaria - m_buffer.size() + m_chunk - 1) / m_chunk;
    m_buffer.resize(m_buffer.size() + chunks * m_chunk, u' ');
}

void cStringBuilder::setTheString(const QString &sThis)
{
    if (sThis.isEmpty()) {
        Clear();
        return;
    }
    asegurarCapacidad(sThis.size());
    m_buffer.replace(0, sThis.size(), sThis);
    m_length = int(sThis.size());
}

void cStringBuilder::Clear()
{
    m_buffer.clear();
    m_length = 0;
}

void cStringBuilder::Append(const QString &sThis)
{
    Insert(m_length, sThis);
}

void cStringBuilder::AppendNL(const QString &sThis)
{
    Append(sThis);
    Append(QStringLiteral("\r\n"));
}

void cStringBuilder::Insert(int iIndex, const QString &sThis)
{
    if (iIndex < 0 || iIndex > m_length)
        fueraDeIntervalo();
    if (sThis.isEmpty())
        return;
    const qsizetype n = sThis.size();
    asegurarCapacidad(m_length + n);
    QChar *datos = m_buffer.data();
    std::copy_backward(datos + iIndex, datos + m_length, datos + m_length + n);
    std::copy(sThis.cbegin(), sThis.cend(), datos + iIndex);
    m_length += int(n);
}

void cStringBuilder::Remove(int iIndex, int lLen)
{
    if (iIndex < 0 || lLen < 0 || iIndex > m_length || qint64(iIndex) + lLen > m_length)
        fueraDeIntervalo();
    QChar *datos = m_buffer.data();
    std::copy(datos + iIndex + lLen, datos + m_length, datos + iIndex);
    m_length -= lLen;
}

int cStringBuilder::Find(const QString &sToFind, int lStartIndex, int compare) const
{
    const qsizetype desde = lStartIndex > 0 ? lStartIndex - 1 : 0;
    if (desde > m_length)
        return 0;
    const Qt::CaseSensitivity cs = compare == CompararTexto ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const qsizetype i = QStringView(m_buffer).left(m_length).indexOf(sToFind, desde, cs);
    return i < 0 ? 0 : int(i + 1);
}

void cStringBuilder::HeapMinimize()
{
    qsizetype capacidad = m_buffer.size();
    while (capacidad - m_length > m_chunk)
        capacidad -= m_chunk;
    if (capacidad != m_buffer.size()) {
        m_buffer.truncate(capacidad);
        m_buffer.squeeze();
    }
}
