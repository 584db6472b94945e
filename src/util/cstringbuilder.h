#pragma once
// cStringBuilder: collects text piece by piece in a buffer larger than its content, grown by whole
// chunks, so a long run of small appends costs one reallocation per chunk. Positions given to
// Insert and Remove are 0-based; Find answers 1-based positions (0: not found).

#include <QString>

class cStringBuilder {
public:
    static constexpr int ChunkInicial = 8192;
    // Find comparisons.
    static constexpr int CompararBinario = 0;
    static constexpr int CompararTexto = 1;

    int Length() const { return m_length; }
    int Capacity() const { return int(m_buffer.size()); }
    int ChunkSize() const { return m_chunk; }
    // ErrorVB 5 for a step of 0 or less (growth could not make progress).
    void setChunkSize(int iChunkSize);

    QString toString() const { return m_length == 0 ? QString() : m_buffer.left(m_length); }
    // Replaces the content; an empty text clears the builder. The capacity never shrinks here.
    void setTheString(const QString &sThis);
    void Clear();

    void Append(const QString &sThis);
    void AppendByVal(QString sThis) { Append(sThis); }
    void AppendNL(const QString &sThis);
    // Inserts before the character at iIndex (iIndex == Length appends). ErrorVB 9 outside 0..Length.
    void Insert(int iIndex, const QString &sThis);
    void InsertByVal(int iIndex, QString sThis) { Insert(iIndex, sThis); }
    // Removes lLen characters from iIndex. ErrorVB 9 unless the span lies within the content.
    void Remove(int iIndex, int lLen);
    // The 1-based position of sToFind from lStartIndex (1-based; 0 or less: from the start), within
    // the content only; 0 when not found. compare: CompararBinario or CompararTexto (any case).
    int Find(const QString &sToFind, int lStartIndex = 0, int compare = CompararBinario) const;
    // Gives back whole chunks of free room until at most one chunk is left.
    void HeapMinimize();

private:
    void asegurarCapacidad(qsizetype necesaria);

    QString m_buffer; // its size is the capacity; the first m_length characters are the content
    int m_length = 0;
    int m_chunk = ChunkInicial;
};
