/*
 * Makes column descriptions and answers lookups by walking a table's `colunas` in order, so a
 * column's place in that list is the index these methods take and return.
 */
#include "Descricao.h"

ColunaAnexo Coluna(const char* nome, const char* titulo, TipoValor tipo)
{
    return {QString::fromLatin1(nome), tipo, QString::fromUtf8(titulo)};
}

QStringList TabelaAnexo::nomes(int primeira, int quantas) const
{
    QStringList r;
    // With columns A, B and C, nomes(1, 1) gives B alone; a negative `quantas` sets no limit, and
    // 0 gives an empty list.
    for (int i = primeira; i < colunas.size() && (quantas < 0 || r.size() < quantas); ++i)
        r << colunas.at(i).nome;
    return r;
}

int TabelaAnexo::indice(const QString& procurada) const
{
    for (int i = 0; i < colunas.size(); ++i)
        if (colunas.at(i).nome.compare(procurada, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QStringList TabelaAnexo::nomesDoTipo(TipoValor tipo) const
{
    QStringList r;
    for (const ColunaAnexo& c : colunas)
        if (c.tipo == tipo) r << c.nome;
    return r;
}

QStringList TabelaAnexo::nomes(const QList<int>& indices) const
{
    QStringList r;
    for (int i : indices)
        r << colunas.at(i).nome;
    return r;
}
