#include "annexes/frames/ImportaGenericoComum.h"

#include "platform/Banco.h"
#include "shell/Documentos.h"
#include "shell/Sessao.h"

namespace {

const QString Tipo = QStringLiteral("idTipoDocumentoIdentificador");
const QString Documento = QStringLiteral("numeroDocumentoIdentificador");
const QString Nome = QStringLiteral("Nome");
const QString Ordenador = QStringLiteral("PessoaOrdenador");

// A CPF is kept by its last eleven characters; any other number whole.
QString Chave(const CamposLinha& c)
{
    const QString d = c.value(Documento);
    return c.value(Tipo) == u"0" ? d.right(11) : d;
}

// Column 117: "0" when the person does not authorise expenses, another digit
// when it does.
bool Ordena(const QString& marca)
{
    return marca.size() == 1 && marca.at(0) >= u'1' && marca.at(0) <= u'9';
}

int CriticaPessoa(const Sessao& s, const CamposLinha& c, QChar, int numeroLinha, LogImportacao& log)
{
    const QString rotulo = QStringLiteral("PESSOA | Linha ") + QString::number(numeroLinha);
    int falhas = 0;
    const auto falha = [&](const QString& texto) {
        log.grava(rotulo, texto);
        ++falhas;
    };
    const QString tipo = c.value(Tipo);
    if (c.value(Nome).isEmpty()) falha(QStringLiteral("O campo 'Nome' não pode estar vazio."));
    if (tipo.isEmpty())
        falha(QStringLiteral("O campo 'Tipo de Documento de Identificação' não pode estar vazio."));
    if (!QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                     QStringLiteral("3")}
             .contains(tipo))
        falha(QStringLiteral(
            "O campo, Tipo de Documento de Identificação só pode ser '0' para CPF, '1' para CNPJ, "
            "'2' para Pessoa Física Estrangeira e '3' para Pessoa Jurídica Estrangeira."));
    const QString documento = c.value(Documento);
    if (documento.isEmpty()) {
        falha(
            QStringLiteral("O campo 'Número do Documento de Identificação' não pode estar vazio."));
        return -1;
    }
    if (tipo == u"0") {
        QString cpf = documento.right(11);
        if (!ValidaCPF(cpf))
            falha(TextoMensagem(s.banco, 707) + QStringLiteral(" - CPF: ") + documento);
    } else if (tipo == u"1") {
        if (documento.size() != 14 && !Documentos::VerificaUGPermitida(s.banco, documento))
            falha(QStringLiteral("Número do CNPJ é inválido."));
        const QString ordenador = c.value(Ordenador);
        if (ordenador.isEmpty()) falha(QStringLiteral("Campo ordenador de despesa vazio."));
        if (ordenador != u"0")
            falha(QStringLiteral("Pessoas jurídicas não podem ser ordenadores de despesa."));
    } else if (tipo == u"2" || tipo == u"3") {
        // The form the register makes for a foreign number, and no other: any other
        // punctuation would be one number to the save and another to the next number made.
        if (!Documentos::NumeroEstrangeiroValido(tipo.toInt(), documento))
            falha(QStringLiteral("O número de %1 deve ser '%2-' seguido de 11 dígitos: %3")
                      .arg(tipo == u"2" ? QStringLiteral("Pessoa Física Estrangeira")
                                        : QStringLiteral("Pessoa Jurídica Estrangeira"),
                           Documentos::PrefixoEstrangeiro(tipo.toInt()), documento));
    }
    return falhas > 0 ? -1 : 0;
}

// Adds the person of the line or updates the one of its number; never removes
// anyone, so every person an annex refers to stays.
void GravaPessoa(const Banco& banco, const CamposLinha& c)
{
    const QString chave = Chave(c);
    const QString tipo = c.value(Tipo);
    QVariant id = banco.escalar(
        QStringLiteral("SELECT idPessoa FROM Pessoa WHERE %1 = ? ORDER BY idPessoa LIMIT 1")
            .arg(Identificador(Documento)),
        {chave});
    if (!id.isValid()) {
        id = banco.escalar(QStringLiteral("SELECT COALESCE(MAX(idPessoa), 0) + 1 FROM Pessoa"));
        banco.executa(QStringLiteral("INSERT INTO Pessoa (idPessoa, %1) VALUES (?, ?)")
                          .arg(Identificador(Documento)),
                      {id, chave});
    }
    QString sets = QStringLiteral("%1 = ?, %2 = ?, Deletado = 0")
                       .arg(Identificador(Nome), Identificador(Tipo));
    QVariantList p{c.value(Nome), tipo.toInt()};
    // A foreign person's flag is not the file's to say: the stored one stays.
    if (tipo == u"0" || tipo == u"1") {
        sets += QStringLiteral(", %1 = ?").arg(Identificador(Ordenador));
        p << (Ordena(c.value(Ordenador)) ? 1 : 0);
    }
    p << id;
    banco.executa(QStringLiteral("UPDATE Pessoa SET %1 WHERE idPessoa = ?").arg(sets), p);
}

} // namespace

ImportadorAnexo ImportadorPessoa(const Sessao& sessao)
{
    ImportadorAnexo i = BaseGenerica(42, {});
    i.titulo = QStringLiteral("Importação de dados do Cadastro de Pessoa");
    i.tag = [](const QString& chavePeriodo) { return QStringLiteral("PES_") + chavePeriodo; };
    i.colunaPeriodo = 6;
    i.colunaOrgao = 31;
    // The register is never replaced: no flag, no question, nothing deleted.
    i.colunaSubstituir = 0;
    i.apagadas.clear();
    i.movimento = {};
    i.mensagemSemDados =
        QStringLiteral("O Arquivo selecionado não contém dados do cadastro de Pessoa.");
    i.mensagemConteudo = i.mensagemSemDados;
    // A refused line is skipped, logged, and the others come in.
    i.continuaAposFalha = true;
    i.layout = [](QChar) {
        return Layout{CampoLayout{Tipo, 2, 1}, CampoLayout{Documento, 3, 14},
                      CampoLayout{Nome, 17, 100}, CampoLayout{Ordenador, 117, 1}};
    };
    i.criticaNaSessao = CriticaPessoa;
    i.grava = [banco = sessao.banco](const CamposLinha& c, QChar, ContextoLinha&) {
        GravaPessoa(banco, c);
    };
    return i;
}
