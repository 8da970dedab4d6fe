/*
 * Copies one row between a BufferLinha, whose columns count from 1, and a MatrizGrid, addressed
 * from column 0.
 */
#include "GradeTipos.h"

void BufferLinha::copiaDaMatriz(const MatrizGrid& matriz, int linha)
{
    for (int c = 1; c <= qMin(colunas(), matriz.colunas()); ++c)
        define(c, matriz.valor(c - 1, linha));
}

void BufferLinha::copiaParaMatriz(MatrizGrid& matriz, int linha) const
{
    for (int c = 1; c <= qMin(colunas(), matriz.colunas()); ++c)
        matriz.define(c - 1, linha, valor(c));
}
