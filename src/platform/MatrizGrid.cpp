#include "MatrizGrid.h"

#include "Erro.h"

MatrizGrid::MatrizGrid(int colunas, int ultimaLinha)
{
    redimensiona(colunas, ultimaLinha);
}

void MatrizGrid::redimensiona(int colunas, int ultimaLinha)
{
    m_colunas = qMax(0, colunas);
    m_linhas.resize(qMax(0, ultimaLinha) + 1);
    for (auto& l : m_linhas)
        l.resize(m_colunas);
}

void MatrizGrid::limpa()
{
    redimensiona(m_colunas, 0);
}

void MatrizGrid::confere(int coluna, int linha) const
{
    // coluna SoLinha: only the row is checked.
    if ((coluna != SoLinha && (coluna < 0 || coluna >= m_colunas)) || linha < 0 ||
        linha > ultimaLinha())
        throw Erro(QStringLiteral("VADU"), 9,
                   QStringLiteral("Subscrito fora do intervalo (coluna %1, linha %2)")
                       .arg(coluna)
                       .arg(linha));
}

QVariant MatrizGrid::valor(int coluna, int linha) const
{
    confere(coluna, linha);
    return m_linhas[linha][coluna];
}

void MatrizGrid::define(int coluna, int linha, const QVariant& valor)
{
    confere(coluna, linha);
    m_linhas[linha][coluna] = valor;
}

QVariant& MatrizGrid::operator()(int coluna, int linha)
{
    confere(coluna, linha);
    return m_linhas[linha][coluna];
}

QVariantList MatrizGrid::linha(int linha) const
{
    confere(SoLinha, linha);
    return QVariantList(m_linhas[linha].cbegin(), m_linhas[linha].cend());
}

void MatrizGrid::defineLinha(int linha, const QVariantList& valores)
{
    confere(SoLinha, linha);
    for (int c = 0; c < m_colunas; ++c)
        m_linhas[linha][c] = valores.value(c);
}

int MatrizGrid::adicionaLinha(const QVariantList& valores)
{
    m_linhas.append(QVector<QVariant>(m_colunas));
    defineLinha(ultimaLinha(), valores);
    return ultimaLinha();
}

void MatrizGrid::removeLinha(int linha)
{
    confere(SoLinha, linha < 1 ? -1 : linha);
    m_linhas.removeAt(linha);
}
