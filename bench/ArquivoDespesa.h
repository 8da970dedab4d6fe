#pragma once

// What the Annex 01 expenditure benchmarks share: the registers an expenditure
// line names (its source, body and units, and the programme with its projects
// when the file does not bring them) and the line itself.

#include "platform/Banco.h"
#include "platform/Moeda.h"

#include <QByteArray>

namespace ArquivoDespesa {

constexpr int Unidades = 100;

// The source 0100000000 of the period, the body 02 and its units; with
// `projetos` above 0 the programme 00001 and that many projects under it.
inline void PreencheCadastros(const Banco& b, int projetos)
{
    Transacao t(b);
    b.executa(QStringLiteral(
        "INSERT INTO FontesGovernoMunicipal (idFontesGovernoMunicipal, codigo) VALUES "
        "(900, '0100000000')"));
    b.executa(QStringLiteral(
        "INSERT INTO Fontes (BimReferencia, FontesGovernoMunicipal_idFontesGovernoMunicipal) "
        "VALUES ('201604', 900)"));
    b.executa(QStringLiteral(
        "INSERT INTO ClassificacaoInstitucionalOrgao (idClassificacaoInstitucionalOrgao, codigo) "
        "VALUES (900, '02')"));
    b.executa(QStringLiteral(
                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                  "INSERT INTO ClassificacaoInstitucionalUnidadeOrcamentaria "
                  "(idClassificacaoInstitucionalUnidadeOrcamentaria, "
                  "ClassificacaoInstitucionalOrgao_idClassInstOrgao, codigo, nome) "
                  "SELECT 900 + i, 900, printf('%09d', i), 'U' FROM n")
                  .arg(Unidades));
    if (projetos > 0) {
        b.executa(QStringLiteral(
            "INSERT INTO ClassificacaoProgramaticaPrograma (idClassificacaoProgramaticaPrograma, "
            "bimestre_referencia, codigo, descricao) VALUES (900, '201604', '00001', 'P')"));
        b.executa(
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                "INSERT INTO ClassificacaoProgramaticaProjeto "
                "(ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma, "
                "bimestre_referencia, "
                "codigo, descricao) SELECT 900, '201604', printf('%05d', i), 'J' FROM n")
                .arg(projetos));
    }
    t.confirma();
}

// The header of the period's file.
inline QByteArray Cabecalho()
{
    return QByteArray(" A1D       201604")
        .leftJustified(36, ' ')
        .append("P001")
        .leftJustified(160, ' ');
}

// Expenditure line `i` of the project of that programme: its unit one of the
// body's in turn, its eight amounts 1000 + i cents each.
inline QByteArray Linha(int i, int programa, int projeto)
{
    QByteArray l = "4 31901100 0100000000" +
                   ("02" + QByteArray::number(1 + i % Unidades).rightJustified(9, '0')) + "04122" +
                   QByteArray::number(programa).rightJustified(5, '0') +
                   QByteArray::number(projeto).rightJustified(5, '0');
    for (int v = 0; v < 8; ++v)
        l += QByteArray::number(1000 + i).rightJustified(14, '0');
    return l;
}

// The row of expenditure line `i` (Linha), inserted as it is: the reference's write.
inline void InsereLinha(const Banco& b, const QByteArray& l, int i)
{
    QVariantList v = {QStringLiteral("201604"),
                      QStringLiteral("3"),
                      QStringLiteral("1"),
                      QStringLiteral("90"),
                      QStringLiteral("11"),
                      QStringLiteral("00"),
                      QStringLiteral("0100000000"),
                      QString::fromLatin1(l.mid(21, 11)),
                      QString::fromLatin1(l.mid(37, 5)),
                      QString::fromLatin1(l.mid(42, 5)),
                      QStringLiteral("04"),
                      QStringLiteral("122")};
    for (int k = 0; k < 8; ++k)
        v.append(QVariant::fromValue(Moeda::deCentavos(1000 + i)));
    b.executa(
        QStringLiteral(
            "INSERT INTO tabDespesaMovimento (BimReferencia, Codigo_tabDespesaCategoriaEconomica, "
            "Codigo_tabDespesaGrupoDespesa, Codigo_tabDespesaModalidadeAplicacao, "
            "Codigo_tabDespesaElementoDespesa, Codigo_tabDespesaDesdobramentoDespesa, "
            "Codigo_FontedeRecursos, Codigo_ClassInstitucional, Codigo_Programa, "
            "Codigo_Atividade, Codigo_Funcao, Codigo_SubFuncao, ValorDotInicial, "
            "ValorDotAtualizada, ValorEmpBimestre, ValorEmpExercicio, ValorLiqBimestre, "
            "ValorLiqExercicio, ValorPagoExercicio, ValorRPNP) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        v);
}

} // namespace ArquivoDespesa
