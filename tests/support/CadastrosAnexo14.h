/*
 * Composes sample lines for record types 1 to 8 of an import file and inserts the database rows
 * their codes refer to. Each record function lays its fields out through Linha, with amounts
 * formatted by Valor, and the constants serve several records at once. The defaults chain the
 * records: types 2 to 7 name the note NE1 of type 1, types 3, 5 and 6 name the document L1 of type
 * 2, and type 6 names the payment OB1 of type 3. Changing a default in one record breaks that
 * chain unless the others follow.
 */
#pragma once

// The registers an Annex 14 file refers to (a unit, a project and a source of the
// period 201604, a creditor and a responsible person, an Annex 26 account, the
// settings row of P001), and its lines with each field at its column: shared by
// the import's tests and its benchmark.

#include "platform/Banco.h"
#include "platform/Moeda.h"

#include <QByteArray>
#include <QList>
#include <utility>

// Both numbers carry valid check digits and fill their fields exactly: 14 digits here, 11 in Cpf.
inline const QByteArray Cnpj = "11222333000181";
inline const QByteArray Cpf = "52998224725";
// Joins the two codes PreencheCadastrosAnexo14 inserts, '02' of the Orgao row and '010000000' of
// the unit row; change them together.
inline const QByteArray Unidade = "02010000000";
// The trailing blanks bring it to 22 bytes, so in Pagamento it runs from column 89 to 110, right
// up to the next field at 111.
inline const QByteArray Conta = "001123456789          "; // bank 001, agency 123456, account 789

// A line of the given record type with each text at its start column.
inline QByteArray Linha(char tipo, const QList<std::pair<int, QByteArray>>& campos)
{
    // Columns count from 1 and the type holds column 1, so a field at column 8 starts at offset 7.
    // Counting is in bytes: a two-byte UTF-8 letter shrinks to one when EscreveArquivo writes
    // Latin-1, which would pull later fields one column left. Accented text therefore belongs in
    // the last field.
    QByteArray l(1, tipo);
    for (const auto& [coluna, texto] : campos) {
        // Blanks fill the gap before the field; the fields of Empenho leave columns 2 to 7 blank
        // this way.
        if (l.size() < coluna - 1) l = l.leftJustified(coluna - 1, ' ');
        // Overwrites in place and keeps what lies beyond, so fields may come in any order. Nothing
        // cuts a text to its field's width: an overlong one spills into the columns after it, and
        // later fields replace only the part they cover.
        l = l.left(coluna - 1) + texto + l.mid(coluna - 1 + texto.size());
    }
    return l;
}

// Zero-padded cents without a separator: 100000 (1.000,00) gives 00000000100000. A number longer
// than 14 characters is not cut and would overrun the next field.
inline QByteArray Valor(qint64 centavos)
{
    return QByteArray::number(centavos).rightJustified(14, '0');
}

// The field at column 123 is the programme code '00001' followed by the project code '00002', and
// the one at 142 is the source code; all three match inserted rows.
inline QByteArray Empenho(qint64 centavos = 100000, const QByteArray& nota = "NE1",
                          const QByteArray& justificativa = "Compra")
{
    return Linha('1', {{8, "PROC1"},
                       {28, "1"},
                       {32, "123"},
                       {42, "01/03/2016"},
                       {52, nota},
                       {67, "O"},
                       {68, "05/07/2016"},
                       {78, Valor(centavos)},
                       {92, "1"},
                       {93, Cnpj},
                       {107, Unidade},
                       {118, "04122"},
                       {123, "0000100002"},
                       {133, "33903000"},
                       {142, "0100000000"},
                       {152, Cpf},
                       {163, "1"},
                       {166, justificativa}});
}

// The same amount goes in both value fields, at columns 144 and 183, so the two can't disagree.
inline QByteArray Liquidacao(qint64 centavos = 50000, const QByteArray& documento = "L1",
                             const QByteArray& nota = "NE1")
{
    return Linha('2', {{8, "PROC1"},
                       {28, nota},
                       {43, "PP1"},
                       {63, Unidade},
                       {74, "0003"},
                       {78, "123"},
                       {90, "06/07/2016"},
                       {144, Valor(centavos)},
                       {158, documento},
                       {173, "06/07/2016"},
                       {183, Valor(centavos)},
                       {197, "1"},
                       {198, Cnpj},
                       {212, Cpf}});
}

// The document at column 74 is fixed to L1, so a test passing another documento to Liquidacao
// leaves this payment pointing at none. The default amounts nest: 20000 paid of 50000 in type 2,
// of 100000 in type 1.
inline QByteArray Pagamento(qint64 centavos = 20000, const QByteArray& especie = "001",
                            const QByteArray& nota = "NE1")
{
    return Linha('3', {{8, "PROC1"},
                       {28, nota},
                       {43, "PP1"},
                       {63, Unidade},
                       {74, "L1"},
                       {89, Conta},
                       {111, especie},
                       {114, "OB1"},
                       {124, "07/07/2016"},
                       {134, "1"},
                       {135, Cnpj},
                       {149, Valor(centavos)},
                       {163, "000"}});
}

inline QByteArray AnulaEmpenho(qint64 centavos = 1000, const QByteArray& nota = "NE1")
{
    return Linha('4', {{8, "PROC1"},
                       {28, nota},
                       {43, Unidade},
                       {54, "AN1"},
                       {67, Valor(centavos)},
                       {81, "Erro de valor"},
                       {131, "08/07/2016"}});
}

inline QByteArray AnulaLiquidacao(qint64 centavos = 1000)
{
    return Linha('5', {{8, "PROC1"},
                       {28, "NE1"},
                       {43, Unidade},
                       {54, "L1"},
                       {69, "AL1"},
                       {82, Valor(centavos)},
                       {96, "Erro"},
                       {146, "08/07/2016"}});
}

inline QByteArray AnulaPagamento(qint64 centavos = 1000)
{
    return Linha('6', {{8, "PROC1"},
                       {28, "NE1"},
                       {43, Unidade},
                       {54, "L1"},
                       {69, "OB1"},
                       {79, "AP1"},
                       {92, Valor(centavos)},
                       {106, "Erro"},
                       {156, "08/07/2016"}});
}

// The cedilla takes two bytes here, harmless because this field ends the line.
inline QByteArray Reforco()
{
    return Linha('7', {{8, "PROC1"},
                       {28, "1"},
                       {32, "123"},
                       {42, "NE1"},
                       {57, "R"},
                       {58, "09/07/2016"},
                       {68, Valor(5000)},
                       {82, Unidade},
                       {93, "Reforço"}});
}

// Columns 2 to 42 stay blank, so no process or note is named. From the account on, each field sits
// one column earlier than in Pagamento.
inline QByteArray PagamentoEmpresa(const QByteArray& documento = "OB9")
{
    return Linha('8', {{43, "PP9"},
                       {88, Conta},
                       {110, "001"},
                       {113, documento},
                       {123, "07/07/2016"},
                       {133, "1"},
                       {134, Cnpj},
                       {148, Valor(3000)},
                       {162, "000"}});
}

inline void PreencheCadastrosAnexo14(const Banco& b)
{
    // Groups the inserts, which take effect together at confirma.
    Transacao t(b);
    // The ids 900 and 901 are fixed so that child rows can name their parents without reading an
    // id back. They must be free beforehand, so this runs once per database.
    b.executa(QStringLiteral(
        "INSERT INTO ClassificacaoInstitucionalOrgao (idClassificacaoInstitucionalOrgao, codigo) "
        "VALUES (900, '02')"));
    b.executa(QStringLiteral(
        "INSERT INTO ClassificacaoInstitucionalUnidadeOrcamentaria "
        "(idClassificacaoInstitucionalUnidadeOrcamentaria, "
        "ClassificacaoInstitucionalOrgao_idClassInstOrgao, codigo, nome) VALUES (901, 900, "
        "'010000000', 'Secretaria')"));
    b.executa(QStringLiteral(
        "INSERT INTO ClassificacaoProgramaticaPrograma (idClassificacaoProgramaticaPrograma, "
        "bimestre_referencia, codigo, descricao) VALUES (900, '201604', '00001', 'Programa')"));
    b.executa(QStringLiteral(
        "INSERT INTO ClassificacaoProgramaticaProjeto "
        "(ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma, bimestre_referencia, "
        "codigo, descricao) VALUES (900, '201604', '00002', 'Projeto')"));
    b.executa(QStringLiteral(
        "INSERT INTO FontesGovernoMunicipal (idFontesGovernoMunicipal, codigo) VALUES (900, "
        "'0100000000')"));
    b.executa(QStringLiteral(
        "INSERT INTO Fontes (BimReferencia, FontesGovernoMunicipal_idFontesGovernoMunicipal) "
        "VALUES ('201604', 900)"));
    for (const QByteArray& d : {Cnpj, Cpf})
        b.executa(
            QStringLiteral(
                "INSERT INTO Pessoa (numeroDocumentoIdentificador, Nome) VALUES (?, 'Fulano')"),
            {QString::fromLatin1(d)});
    // The settings row may already be there; it is added only when P001 has none, and an existing
    // one keeps its values.
    if (b.escalar(QStringLiteral("SELECT COUNT(*) FROM tabChave WHERE Codigo_tabOrgaos = 'P001'"))
            .toLongLong() == 0)
        b.executa(QStringLiteral(
            "INSERT INTO tabChave (Codigo_tabOrgaos, Orgao_Sas) VALUES ('P001', 0)"));
    // The same bank, agency and account that Conta packs into one text, here in separate columns.
    b.executa(
        QStringLiteral("INSERT INTO tabAnexo26ContaBancaria (bimestre_referencia, Banco_idBanco, "
                       "numero_agencia, conta_corrente) VALUES ('201604', 1, '123456', '789')"));
    t.confirma();
}
