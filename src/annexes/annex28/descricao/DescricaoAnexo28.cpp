/*
 * Describes annex 28's tables once for the grids, the importer and the SQL texts, so that a table
 * or column name is written in one place. Each accessor returns a function static, built at its
 * first call and alive until the program ends, which lets other code keep its address. Columns are
 * addressed by position, so their order here is a contract with the Veiculo enum and the importer.
 * ComNomesAnexo28 uses the same description to replace marks in SQL texts.
 */
#include "DescricaoAnexo28.h"

#include "descriptions/ComNomes.h"

namespace Descricao28 {

const QString& Titulo()
{
    static const QString t = QStringLiteral("28 - Relação da Frota de Veículos Automotores");
    return t;
}

// The importer fills these by position, 0 for the process number up to 4 for the amount;
// reordering them would send a field of the file to the wrong column.
const TabelaAnexo& Aquisicoes()
{
    static const TabelaAnexo t{QStringLiteral("tabAnexo28Aquisicao"),
                               {QStringLiteral("idAquisicao")},
                               {Coluna("processoOrigem", "Número Processo", TipoValor::Texto),
                                Coluna("cnpj", "CNPJ/CPF Contratado", TipoValor::Texto),
                                Coluna("nomeContratado", "Nome Contratado", TipoValor::Texto),
                                Coluna("dataAquisicao", "Data Aquisição", TipoValor::Data),
                                Coluna("valorAquisicao", "Valor Aquisição")}};
    return t;
}

const TabelaAnexo& Locacoes()
{
    static const TabelaAnexo t{QStringLiteral("tabAnexo28Locacao"),
                               {QStringLiteral("idLocacao")},
                               {Coluna("processoOrigem", "Número Processo", TipoValor::Texto),
                                Coluna("cnpj", "CNPJ/CPF Locatário", TipoValor::Texto),
                                Coluna("nomeLocatario", "Nome Locatário", TipoValor::Texto),
                                Coluna("dataContrato", "Data Contrato", TipoValor::Data),
                                Coluna("inicioLocacao", "Início Contrato", TipoValor::Data),
                                Coluna("terminoLocacao", "Término Contrato", TipoValor::Data),
                                Coluna("valorLocacao", "Valor Contrato Locação")}};
    return t;
}

// The only origin without an amount column; its party's columns also have names of their own,
// CNPJCedente and orgaoCedente.
const TabelaAnexo& Cessoes()
{
    static const TabelaAnexo t{QStringLiteral("tabAnexo28Cessao"),
                               {QStringLiteral("idCessao")},
                               {Coluna("processoOrigem", "Número Processo", TipoValor::Texto),
                                Coluna("CNPJCedente", "CNPJ/CPF Cedente", TipoValor::Texto),
                                Coluna("orgaoCedente", "Nome Cedente", TipoValor::Texto),
                                Coluna("inicioCessao", "Início Cessão", TipoValor::Data),
                                Coluna("terminoCessao", "Término Cessão", TipoValor::Data)}};
    return t;
}

// The order must be that of the Veiculo enum, whose values serve as indexes into this list:
// Veiculo::Placa is 7, and position 7 is the plate. A column put in the middle shifts the ones
// after it in both places.
const TabelaAnexo& Veiculos()
{
    static const TabelaAnexo t{QStringLiteral("tabAnexo28Veiculo"),
                               {QStringLiteral("idVeiculo")},
                               {Coluna("idOrigem", "Id. Origem", TipoValor::Inteiro),
                                Coluna("situacao", "Situação", TipoValor::Inteiro),
                                Coluna("processoOrigem", "Nº Processo Origem", TipoValor::Texto),
                                Coluna("idEspecie", "Cód. Espécie", TipoValor::Inteiro),
                                Coluna("idTipo", "Cód. Tipo", TipoValor::Inteiro),
                                Coluna("idMarcaModelo", "Cód. Marca/Modelo", TipoValor::Inteiro),
                                Coluna("anoFabricacao", "Ano Fabricação", TipoValor::Texto),
                                Coluna("placa", "Placa", TipoValor::Texto),
                                Coluna("renavam", "Renavam", TipoValor::Texto),
                                Coluna("idCombustivel", "Cód. Combustível", TipoValor::Inteiro),
                                Coluna("tanque", "Tanque(em Litros)", TipoValor::Texto),
                                Coluna("idCategoria", "Cód. Categoria", TipoValor::Inteiro)}};
    return t;
}

// GravaVeiculo picks entries by index to pair them with its messages, so the order is fixed: 0
// species, 1 type, 2 make and model, 3 fuel, 4 category.
const QList<CodigoVeiculo>& Codigos()
{
    const auto c = [](const char* tabela, const char* chave, const char* descricao,
                      const char* coluna) {
        return CodigoVeiculo{QString::fromLatin1(tabela), QString::fromLatin1(chave),
                             QString::fromLatin1(descricao), QString::fromLatin1(coluna)};
    };
    // The last name is the vehicle's column, which may differ from the table's key: the type's key
    // is idTipoVeiculo, but the vehicle holds it in idTipo.
    static const QList<CodigoVeiculo> l{
        c("tabAnexo28Especie", "idEspecie", "especie", "idEspecie"),
        c("tabAnexo28TipoVeiculo", "idTipoVeiculo", "tipoVeiculo", "idTipo"),
        c("tabAnexo28MarcaModelo", "idMarcaModelo", "marcaModelo", "idMarcaModelo"),
        c("tabAnexo28Combustivel", "idCombustivel", "combustivel", "idCombustivel"),
        c("tabAnexo28Categoria", "idCategoria", "categoria", "idCategoria"),
    };
    return l;
}

const TextosErroRegistro& ErrosOrigens()
{
    // Only the text for the check before a delete is set; the other texts keep their defaults.
    static const TextosErroRegistro e{.verificaExclusao =
                                          QStringLiteral("Erro ao Tentar Verificar Exclusão.")};
    return e;
}

} // namespace Descricao28

QString ComNomesAnexo28(const QString& sql)
{
    // The list of names is put together once, at the first call, and serves the later ones.
    static const NomesFixos nomes([] {
        using namespace Descricao28;
        const TabelaAnexo& v = Veiculos();
        // One mark for each vehicle column, in the same order. The loop below runs over the
        // columns and reads this array at the same index, so a column added to Veiculos() needs
        // its mark here, or the read would go past the end.
        static const char* const marcas[] = {"idOrigem",      "situacao", "processoOrigem",
                                             "idEspecie",     "idTipo",   "idMarcaModelo",
                                             "anoFabricacao", "placa",    "renavam",
                                             "idCombustivel", "tanque",   "idCategoria"};
        // These three stand for names outside the value columns: the table, its key and its
        // period.
        QList<QPair<QString, QString>> n{{QStringLiteral("veiculos"), v.nome},
                                         {QStringLiteral("idVeiculo"), v.campo()},
                                         {QStringLiteral("periodo"), v.periodo}};
        for (int i = 0; i < v.colunas.size(); ++i)
            n.append({QString::fromLatin1(marcas[i]), v.coluna(i)});
        return n;
    }());
    return nomes(sql);
}
