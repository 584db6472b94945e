// The string builder: growth by chunks, inserts and removals with their bounds, finding.
#include "platform/errorvb.h"
#include "util/cstringbuilder.h"

#include "support/error_prueba.h"

#include <gtest/gtest.h>

namespace {

using prueba::numeroDeError;

TEST(cStringBuilder, GrowsByWholeChunks)
{
    cStringBuilder sb;
    EXPECT_EQ(sb.Length(), 0);
    EXPECT_EQ(sb.Capacity(), 0);
    // The chunk size is reported before any memory is taken: capacity stays 0 until the first
    // append.
    EXPECT_EQ(sb.ChunkSize(), 8192);
    EXPECT_EQ(sb.toString(), QString());

    sb.Append(QStringLiteral("0123456789"));
    EXPECT_EQ(sb.Capacity(), 8192);
    EXPECT_EQ(sb.Length(), 10);

    cStringBuilder grande;
    // Two chunks hold 16384 characters, too few for 20000, so the capacity becomes three: 3 * 8192
    // = 24576.
    grande.Append(QString(20000, u'x'));
    EXPECT_EQ(grande.Capacity(), 24576);
    EXPECT_EQ(grande.Length(), 20000);

    // Many small appends: the content is exact and the capacity whole chunks of the size in force.
    cStringBuilder muchos;
    // The small chunk makes the loop cross many chunk borders: 0 to 99 give 10 + 90 * 2 = 190
    // characters, which need 12 chunks, or 192.
    muchos.setChunkSize(16);
    QString esperado;
    for (int i = 0; i < 100; ++i) {
        muchos.AppendByVal(QString::number(i));
        esperado += QString::number(i);
    }
    EXPECT_EQ(muchos.toString(), esperado);
    EXPECT_EQ(muchos.Capacity() % 16, 0);
    EXPECT_GE(muchos.Capacity(), muchos.Length());
    // Spare room stays below one chunk, so growth takes no more chunks than the content needs;
    // here it is 192 - 190 = 2.
    EXPECT_LT(muchos.Capacity() - muchos.Length(), 16);
    EXPECT_EQ(numeroDeError([&] { muchos.setChunkSize(0); }), ErroresVB::InvalidProcedureCall);
}

TEST(cStringBuilder, InsertRemoveAndTheirBounds)
{
    cStringBuilder sb;
    sb.setTheString(QStringLiteral("abcdefg"));
    // Remove and Insert count positions from 0: three characters from index 2 are "cde".
    sb.Remove(2, 3);
    EXPECT_EQ(sb.toString(), QStringLiteral("abfg"));

    sb.Insert(0, QStringLiteral(">"));
    // Inserting at Length() is the last valid position and works as an append.
    sb.InsertByVal(sb.Length(), QStringLiteral("<"));
    sb.Insert(3, QStringLiteral("--"));
    EXPECT_EQ(sb.toString(), QStringLiteral(">ab--fg<"));
    sb.AppendNL(QStringLiteral("x"));
    EXPECT_EQ(sb.toString(), QStringLiteral(">ab--fg<x\r\n"));

    const QString antes = sb.toString();
    struct Caso {
        const char *que;
        std::function<void()> accion;
    };
    // The lambdas read Length() when they run. The content has 11 characters, so the first case
    // inserts at 12 and the third asks for 2 from index 10, one too many.
    const Caso fuera[] = {
        {"insert past the end", [&] { sb.Insert(sb.Length() + 1, QStringLiteral("z")); }},
        {"insert before the start", [&] { sb.Insert(-1, QStringLiteral("z")); }},
        {"remove past the end", [&] { sb.Remove(sb.Length() - 1, 2); }},
        {"remove before the start", [&] { sb.Remove(-1, 1); }},
        {"remove a negative length", [&] { sb.Remove(2, -1); }},
    };
    for (const Caso &c : fuera) {
        EXPECT_EQ(numeroDeError(c.accion), ErroresVB::SubscriptOutOfRange) << c.que;
        EXPECT_EQ(sb.toString(), antes) << c.que;
    }
}

TEST(cStringBuilder, TheStringKeepsCapacityAndFindSeesOnlyContent)
{
    cStringBuilder sb;
    sb.setTheString(QStringLiteral("Hola Mundo, hola"));
    // Find counts from 1 and keeps 0 for "not found", unlike the positions of Insert and Remove.
    EXPECT_EQ(sb.Find(QStringLiteral("hola")), 13);
    EXPECT_EQ(sb.Find(QStringLiteral("hola"), 0, cStringBuilder::CompararTexto), 1);
    // Starting at 2 passes over the match at 1, so the later one at 13 is returned.
    EXPECT_EQ(sb.Find(QStringLiteral("HOLA"), 2, cStringBuilder::CompararTexto), 13);
    EXPECT_EQ(sb.Find(QStringLiteral("chau")), 0);

    // A shorter text leaves the old characters as filler after the content: never found.
    sb.setTheString(QStringLiteral("Hola"));
    EXPECT_EQ(sb.toString(), QStringLiteral("Hola"));
    EXPECT_EQ(sb.Capacity(), 8192);
    EXPECT_EQ(sb.Find(QStringLiteral("Mundo")), 0);
    // The content now ends in "Mu" just where the old "ndo" may follow in the buffer, so a search
    // running past Length() would wrongly find "Mundo".
    sb.Append(QStringLiteral(" Mu"));
    EXPECT_EQ(sb.Find(QStringLiteral("Mundo")), 0);

    // An empty text gives the buffer back, while a shorter one keeps it.
    sb.setTheString(QString());
    EXPECT_EQ(sb.Capacity(), 0);
}

TEST(cStringBuilder, HeapMinimizeAndClear)
{
    cStringBuilder sb;
    sb.Append(QString(20000, u'x'));
    sb.Remove(0, 19990);
    sb.HeapMinimize();
    EXPECT_EQ(sb.Capacity(), 8192);
    EXPECT_EQ(sb.toString(), QString(10, u'x'));

    sb.Clear();
    // With no content the minimum is no buffer at all, and the next append must take a chunk
    // again.
    sb.HeapMinimize();
    EXPECT_EQ(sb.Capacity(), 0);
    sb.Append(QStringLiteral("ab"));
    EXPECT_EQ(sb.toString(), QStringLiteral("ab"));
    EXPECT_EQ(sb.Capacity(), 8192);
}

} // namespace
